// Each window's named controls, found by their object names the way a test sees them from
// outside, so that tests drive the windows through the controls a person uses. A name that is
// not found fails the test at once.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

namespace zuduze::test {

// The child of `window` called `name`; fails the running test when there is none.
template <typename T> T* control(const QWidget& window, const char* name) {
    // findChild searches all descendants, not only direct children, and returns the first object
    // of type T with that name. A child with the name but of another type is not matched, and a
    // name used twice in one window gives whichever comes first.
    T* found = window.findChild<T*>(QLatin1String(name));
    // qFatal aborts the whole process rather than returning, after printing the wanted class, the
    // name and the window's object name. Callers therefore use the pointer without a null check.
    if (!found)
        qFatal("no %s called %s in %s", T::staticMetaObject.className(), name,
               qPrintable(window.objectName()));
    return found;
}

// The controls the main and the sign window share: the banner, the co-branding offer and the
// menus with their web entries.
struct WorkingWindowControls {
    // The constructor only binds the reference. Each control pointer below is filled by its
    // default member initializer while the struct is built, so a missing control stops the run at
    // construction and not at first use.
    explicit WorkingWindowControls(const QWidget& window) : window(window) {}
    // Members are initialized in declaration order, so this reference must stay declared before
    // the pointers whose initializers pass it to control(). Moved below them, those calls would
    // read an unbound reference.
    const QWidget& window;
    // The pointers are const and looked up once. Controls created or renamed after construction
    // are not seen, so the struct must be built after the window's controls exist.
    QWidget* const centralwidget = control<QWidget>(window, "centralwidget");
    QLabel* const forumBanner = control<QLabel>(window, "forumBanner");
    QLabel* const coBrandOffer = control<QLabel>(window, "coBrandOffer");
    QMenuBar* const menubar = control<QMenuBar>(window, "menubar");
    QMenu* const fileMenu = control<QMenu>(window, "fileMenu");
    QMenu* const helpMenu = control<QMenu>(window, "helpMenu");
    // Actions are QObject children rather than widgets; findChild still finds them because it
    // searches all QObject descendants.
    QAction* const exitAction = control<QAction>(window, "exitAction");
    QAction* const onlineHelpAction = control<QAction>(window, "onlineHelpAction");
    QAction* const visitUsAction = control<QAction>(window, "visitUsAction");
    QAction* const updateAction = control<QAction>(window, "updateAction");
    QAction* const aboutAction = control<QAction>(window, "aboutAction");
    QAction* const donateAction = control<QAction>(window, "donateAction");
    QAction* const makeMoneyAction = control<QAction>(window, "makeMoneyAction");
};

// The base is built first, so the shared controls are looked up before the main window's own, all
// through the base's window reference.
struct MainWindowControls : WorkingWindowControls {
    explicit MainWindowControls(const QWidget& window) : WorkingWindowControls(window) {}
    QGroupBox* const detailsGroup = control<QGroupBox>(window, "detailsGroup");
    QGroupBox* const nameGroup = control<QGroupBox>(window, "nameGroup");
    QLabel* const firstNameCaption = control<QLabel>(window, "firstNameCaption");
    QLabel* const middleNameCaption = control<QLabel>(window, "middleNameCaption");
    QLabel* const lastNameCaption = control<QLabel>(window, "lastNameCaption");
    QLineEdit* const firstNameEdit = control<QLineEdit>(window, "firstNameEdit");
    QLineEdit* const middleNameEdit = control<QLineEdit>(window, "middleNameEdit");
    QLineEdit* const lastNameEdit = control<QLineEdit>(window, "lastNameEdit");
    QLabel* const dateOfBirthCaption = control<QLabel>(window, "dateOfBirthCaption");
    QComboBox* const dayList = control<QComboBox>(window, "dayList");
    QComboBox* const monthList = control<QComboBox>(window, "monthList");
    QComboBox* const yearList = control<QComboBox>(window, "yearList");
    QPushButton* const signButton = control<QPushButton>(window, "signButton");
    QFrame* const offersFrame = control<QFrame>(window, "offersFrame");
    QLabel* const fullBrandOffer = control<QLabel>(window, "fullBrandOffer");
    // The main window's own action is checked for existence only, not for which menu holds it.
    QAction* const requestSignAction = control<QAction>(window, "requestSignAction");
};

// The sign window adds panels, pairs of heading and value labels, the characteristics text, and
// print and back controls. Each of these exists both as a button and as an action.
struct SignWindowControls : WorkingWindowControls {
    explicit SignWindowControls(const QWidget& window) : WorkingWindowControls(window) {}
    QFrame* const signPanel = control<QFrame>(window, "signPanel");
    QFrame* const leftPanel = control<QFrame>(window, "leftPanel");
    QLabel* const rulingPlanetHeading = control<QLabel>(window, "rulingPlanetHeading");
    QLabel* const rulingPlanetValue = control<QLabel>(window, "rulingPlanetValue");
    QLabel* const rulingDeityHeading = control<QLabel>(window, "rulingDeityHeading");
    QLabel* const rulingDeityValue = control<QLabel>(window, "rulingDeityValue");
    QLabel* const rulingAnimalHeading = control<QLabel>(window, "rulingAnimalHeading");
    QLabel* const rulingAnimalValue = control<QLabel>(window, "rulingAnimalValue");
    QLabel* const oghamTermHeading = control<QLabel>(window, "oghamTermHeading");
    QLabel* const oghamTermValue = control<QLabel>(window, "oghamTermValue");
    QLabel* const luckyColorHeading = control<QLabel>(window, "luckyColorHeading");
    QLabel* const luckyColorValue = control<QLabel>(window, "luckyColorValue");
    QLabel* const luckyMonthHeading = control<QLabel>(window, "luckyMonthHeading");
    QLabel* const luckyMonthValue = control<QLabel>(window, "luckyMonthValue");
    QLabel* const signTitle = control<QLabel>(window, "signTitle");
    QLabel* const treePicture = control<QLabel>(window, "treePicture");
    QFrame* const rightPanel = control<QFrame>(window, "rightPanel");
    QLabel* const luckyLetterHeading = control<QLabel>(window, "luckyLetterHeading");
    QLabel* const luckyLetterValue = control<QLabel>(window, "luckyLetterValue");
    QLabel* const luckyGemstoneHeading = control<QLabel>(window, "luckyGemstoneHeading");
    QLabel* const luckyGemstoneValue = control<QLabel>(window, "luckyGemstoneValue");
    QLabel* const luckyFlowerHeading = control<QLabel>(window, "luckyFlowerHeading");
    QLabel* const luckyFlowerValue = control<QLabel>(window, "luckyFlowerValue");
    QLabel* const classHeading = control<QLabel>(window, "classHeading");
    QLabel* const classValue = control<QLabel>(window, "classValue");
    QLabel* const polarityHeading = control<QLabel>(window, "polarityHeading");
    QLabel* const polarityValue = control<QLabel>(window, "polarityValue");
    QLabel* const famousPeopleHeading = control<QLabel>(window, "famousPeopleHeading");
    QLabel* const famousPeopleValue = control<QLabel>(window, "famousPeopleValue");
    QLabel* const characteristicsHeading = control<QLabel>(window, "characteristicsHeading");
    QPlainTextEdit* const characteristicsView =
        control<QPlainTextEdit>(window, "characteristicsView");
    QFrame* const bottomBar = control<QFrame>(window, "bottomBar");
    QPushButton* const printButton = control<QPushButton>(window, "printButton");
    QPushButton* const backButton = control<QPushButton>(window, "backButton");
    // The actions are separate lookups from the buttons with the same purpose, so a window lacking
    // either one stops at construction.
    QAction* const printAction = control<QAction>(window, "printAction");
    QAction* const backAction = control<QAction>(window, "backAction");
};

// The report window, about dialog and exit screen do not share the working windows' menus. Each
// struct keeps its own window reference, declared first for the same ordering reason.
struct ReportWindowControls {
    explicit ReportWindowControls(const QWidget& window) : window(window) {}
    const QWidget& window;
    // Every struct looks up centralwidget, so a dialog passed here must also have a child of that
    // name, or construction aborts.
    QWidget* const centralwidget = control<QWidget>(window, "centralwidget");
    QLabel* const forumSlogan = control<QLabel>(window, "forumSlogan");
    QLabel* const visitSiteLink = control<QLabel>(window, "visitSiteLink");
    QTextBrowser* const reportView = control<QTextBrowser>(window, "reportView");
    QPushButton* const saveButton = control<QPushButton>(window, "saveButton");
    QPushButton* const printButton = control<QPushButton>(window, "printButton");
    QLabel* const fullBrandOffer = control<QLabel>(window, "fullBrandOffer");
};

struct AboutDialogControls {
    // The lookups run against whatever widget is passed; the type named in the struct is not
    // checked.
    explicit AboutDialogControls(const QWidget& window) : window(window) {}
    const QWidget& window;
    QWidget* const centralwidget = control<QWidget>(window, "centralwidget");
    QLabel* const programIconPicture = control<QLabel>(window, "programIconPicture");
    QLabel* const versionCaption = control<QLabel>(window, "versionCaption");
    QLabel* const description = control<QLabel>(window, "description");
    QLabel* const homePageLink = control<QLabel>(window, "homePageLink");
    QLabel* const promotion = control<QLabel>(window, "promotion");
    QLabel* const fullBrandLink = control<QLabel>(window, "fullBrandLink");
    QFrame* const separator = control<QFrame>(window, "separator");
    QPushButton* const okButton = control<QPushButton>(window, "okButton");
};

struct ExitScreenControls {
    explicit ExitScreenControls(const QWidget& window) : window(window) {}
    const QWidget& window;
    // Lookup depends on object name and type only, so controls are found whether or not they are
    // shown or enabled.
    QWidget* const centralwidget = control<QWidget>(window, "centralwidget");
    QLabel* const programIconPicture = control<QLabel>(window, "programIconPicture");
    QLabel* const versionCaption = control<QLabel>(window, "versionCaption");
    QLabel* const supportMessage = control<QLabel>(window, "supportMessage");
    QCheckBox* const visitForumCheck = control<QCheckBox>(window, "visitForumCheck");
    QPushButton* const exitButton = control<QPushButton>(window, "exitButton");
    // The referral fields are looked up after the group's own entry but independently of it. They
    // need not be children of the group, only descendants of the window.
    QGroupBox* const referralGroup = control<QGroupBox>(window, "referralGroup");
    QLineEdit* const senderNameEdit = control<QLineEdit>(window, "senderNameEdit");
    QLineEdit* const senderEmailEdit = control<QLineEdit>(window, "senderEmailEdit");
    QLineEdit* const friendNameEdit = control<QLineEdit>(window, "friendNameEdit");
    QLineEdit* const friendEmailEdit = control<QLineEdit>(window, "friendEmailEdit");
    QPushButton* const referButton = control<QPushButton>(window, "referButton");
    QPlainTextEdit* const messageEdit = control<QPlainTextEdit>(window, "messageEdit");
    // The download part is found the same way as the referral part: a group box, then its text and
    // link labels by name.
    QGroupBox* const downloadGroup = control<QGroupBox>(window, "downloadGroup");
    QLabel* const otherProgramsText = control<QLabel>(window, "otherProgramsText");
    QLabel* const productFamilyLink = control<QLabel>(window, "productFamilyLink");
};

} // namespace zuduze::test
