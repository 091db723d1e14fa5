#include "core/SignCatalogue.h"
#include "tests/support/FakeServices.h"
#include "tests/support/LayoutChecks.h"
#include "ui/Forms.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/SignWindow.h"
#include "ui_MainWindow.h"
#include "ui_SignWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <memory>

using namespace zuduze;
using zuduze::test::FakeServices;
using zuduze::test::LabelsCutOff;

Q_DECLARE_METATYPE(zuduze::MessageIcon)
Q_DECLARE_METATYPE(zuduze::TreeSign)

class TestFrmMain : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstShown();
    void request_data();
    void request();
    void typing_data();
    void typing();
    void inputMethodTextIsFiltered();
    void signWindowShowsEveryItem_data();
    void signWindowShowsEveryItem();
    void nothingCutOff();
    void characteristicsReadOnlyButCopyable();
    void secondRequestLeavesNoTrace();
    void backKeepsEntries();
    void tabOrder();
    void links_data();
    void links();
    void rightClickOpensNothing();
    void brandLabelDraw_data();
    void brandLabelDraw();

private:
    void Enter(const QString& first, const QString& last, int day, int month, int year);
    Ui::frmMain& MainUi() { return forms->Main().ui(); }
    Ui::frmDisplay& DisplayUi() { return forms->Display().ui(); }

    std::unique_ptr<FakeServices> services;
    std::unique_ptr<Forms> forms;
};

void TestFrmMain::init() {
    services = std::make_unique<FakeServices>();
    forms = std::make_unique<Forms>(*services);
}

void TestFrmMain::cleanup() {
    forms.reset();
    services.reset();
}

void TestFrmMain::Enter(const QString& first, const QString& last, int day, int month, int year) {
    MainUi().txtFName->setText(first);
    MainUi().txtlName->setText(last);
    MainUi().cmbDate->setCurrentIndex(day - 1);
    MainUi().cmbMonth->setCurrentIndex(month - 1);
    MainUi().cmbYear->setCurrentIndex(year - 1900);
}

void TestFrmMain::firstShown() {
    frmMain& main = forms->Main();
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QCOMPARE(QApplication::focusWidget(), MainUi().txtFName);
    QCOMPARE(main.windowTitle(), QString("Orvath Zuduze Ridavaviz  v2.05"));
    for (QLineEdit* box : {MainUi().txtFName, MainUi().txtMName, MainUi().txtlName})
        QVERIFY(box->text().isEmpty());

    QCOMPARE(MainUi().cmbDate->count(), 31);
    QCOMPARE(MainUi().cmbDate->itemText(0), QString("1"));
    QCOMPARE(MainUi().cmbDate->itemText(30), QString("31"));
    QCOMPARE(MainUi().cmbMonth->count(), 12);
    QCOMPARE(MainUi().cmbMonth->itemText(8), QString("September"));
    QCOMPARE(MainUi().cmbYear->count(), 200);
    QCOMPARE(MainUi().cmbYear->itemText(199), QString("2099"));
    QCOMPARE(MainUi().cmbDate->currentText(), QString("1"));
    QCOMPARE(MainUi().cmbMonth->currentText(), QString("January"));
    QCOMPARE(MainUi().cmbYear->currentText(), QString("1900"));
    QVERIFY(!MainUi().cmbDate->isEditable());

    QVERIFY(!MainUi().mnumakemoney->isEnabled());
    QVERIFY(!MainUi().Command1->isDefault() && !MainUi().Command1->autoDefault());
    QVERIFY(services->messages.isEmpty());
}

// Every request goes through the button and, in a second row, through File > Get My Sign.
void TestFrmMain::request_data() {
    QTest::addColumn<bool>("viaMenu");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("message"); // empty: the sign window comes up
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<QString>("focus"); // the box the focus moves to; empty: it stays put

    const auto none = MessageIcon::None;
    const auto info = MessageIcon::Information;
    for (bool viaMenu : {false, true}) {
        const char* road = viaMenu ? "menu" : "button";
        auto row = [&](const char* tag) {
            return &(QTest::newRow(qPrintable(QString("%1: %2").arg(road, tag))) << viaMenu);
        };
        *row("nothing entered") << "" << "" << 1 << 1 << 1900 << "Please Enter First Name !" << none << "txtFName";
        *row("last name missing") << "ANN" << "" << 31 << 4 << 1980 << "Please Enter Your Last Name !" << none << "txtlName";
        *row("31 April") << "ANN" << "LEE" << 31 << 4 << 1980 << "Please Enter Correct Date Of Birth" << info << "";
        *row("30 February") << "ANN" << "LEE" << 30 << 2 << 2000 << "Please Enter Correct Date Of Birth" << info << "";
        *row("29 February 1900") << "ANN" << "LEE" << 29 << 2 << 1900 << "Please Enter Correct Date Or Month!" << info << "";
        *row("29 February 2000") << "ANN" << "LEE" << 29 << 2 << 2000 << "" << none << "";
        *row("last name a blank") << "ANN" << " " << 5 << 6 << 1980 << "" << none << "";
    }
}

void TestFrmMain::request() {
    QFETCH(bool, viaMenu);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, message);
    QFETCH(MessageIcon, icon);
    QFETCH(QString, focus);

    frmMain& main = forms->Main();
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    Enter(first, last, day, month, year);
    MainUi().cmbYear->setFocus(); // where the user last was
    if (viaMenu)
        MainUi().mnuAstro->trigger();
    else
        QTest::mouseClick(MainUi().Command1, Qt::LeftButton);
    if (focus.isEmpty()) // the click itself takes the focus to the button; the menu does not
        focus = viaMenu ? "cmbYear" : "Command1";

    if (message.isEmpty()) {
        QVERIFY(services->messages.isEmpty());
        QVERIFY(forms->Display().isVisible());
        QVERIFY(!main.isVisible());
        return;
    }
    QCOMPARE(services->MessageTexts(), QStringList{message});
    QCOMPARE(services->messages[0].icon, icon);
    QCOMPARE(services->messages[0].buttons, MessageButtons::Ok);
    QVERIFY(services->messages[0].title.isEmpty()); // the program's own title
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QVERIFY(main.isVisible());
    // A refused request neither creates nor changes the sign window.
    QVERIFY(forms->Existing().size() == 1);
}

void TestFrmMain::typing_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("refused");

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("small letter") << "AB" << int(Qt::Key_C) << none << "c" << "ABC" << false;
    QTest::newRow("capital") << "AB" << int(Qt::Key_C) << shift << "C" << "ABC" << false;
    QTest::newRow("space") << "AB" << int(Qt::Key_Space) << none << " " << "AB " << false;
    QTest::newRow("backspace") << "AB" << int(Qt::Key_Backspace) << none << "\b" << "A" << false;
    QTest::newRow("enter") << "AB" << int(Qt::Key_Return) << none << "\r" << "AB" << false;
    QTest::newRow("left arrow") << "AB" << int(Qt::Key_Left) << none << "" << "AB" << false;
    QTest::newRow("delete") << "AB" << int(Qt::Key_Delete) << none << "\x7f" << "AB" << false;
    QTest::newRow("digit") << "AB" << int(Qt::Key_5) << none << "5" << "AB" << true;
    QTest::newRow("apostrophe") << "AB" << int(Qt::Key_Apostrophe) << none << "'" << "AB" << true;
    QTest::newRow("at sign") << "AB" << int(Qt::Key_At) << shift << "@" << "AB" << true;
    QTest::newRow("left bracket") << "AB" << int(Qt::Key_BracketLeft) << none << "[" << "AB" << true;
    QTest::newRow("grave accent") << "AB" << int(Qt::Key_QuoteLeft) << none << "`" << "AB" << true;
    QTest::newRow("left brace") << "AB" << int(Qt::Key_BraceLeft) << shift << "{" << "AB" << true;
    QTest::newRow("accented letter") << "AB" << int(Qt::Key_Eacute) << none << QString(QChar(0xE9)) << "AB" << true;
    QTest::newRow("beyond Latin-1") << "AB" << int(Qt::Key_unknown) << none << QString(QChar(0x0416)) << "AB" << true;
    QTest::newRow("escape") << "AB" << int(Qt::Key_Escape) << none << "\x1b" << "AB" << true;
    // A real X server sends the control character; Qt Test sends the letter: both are refused.
    QTest::newRow("ctrl+v as X sends it") << "AB" << int(Qt::Key_V) << ctrl << "\x16" << "AB" << true;
    QTest::newRow("ctrl+v as Qt Test sends it") << "AB" << int(Qt::Key_V) << ctrl << "v" << "AB" << true;
    QTest::newRow("ctrl+a does not select") << "AB" << int(Qt::Key_A) << ctrl << "\x01" << "AB" << true;
    QTest::newRow("ctrl+z does not undo") << "AB" << int(Qt::Key_Z) << ctrl << "\x1a" << "AB" << true;
}

void TestFrmMain::typing() {
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(bool, refused);

    QApplication::clipboard()->setText(QStringLiteral("PASTED"));
    for (QLineEdit* box : {MainUi().txtFName, MainUi().txtMName, MainUi().txtlName}) {
        services->messages.clear();
        box->setText(start);
        if (key == Qt::Key_A && modifiers == Qt::ControlModifier)
            box->setCursorPosition(1); // a select-all would show as a selection
        QTest::sendKeyEvent(QTest::Press, box, Qt::Key(key), text,
                            Qt::KeyboardModifiers(modifiers));
        QTest::sendKeyEvent(QTest::Release, box, Qt::Key(key), text,
                            Qt::KeyboardModifiers(modifiers));
        QCOMPARE(box->text(), after);
        QVERIFY(!box->hasSelectedText());
        if (refused) {
            QCOMPARE(services->MessageTexts(), QStringList{"Please Enter Only Alphabet"});
            QCOMPARE(services->messages[0].icon, MessageIcon::Information);
        } else {
            QVERIFY(services->messages.isEmpty());
        }
    }
}

void TestFrmMain::inputMethodTextIsFiltered() {
    QLineEdit* box = MainUi().txtlName;
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("o'neil"));
    QApplication::sendEvent(box, &commit);
    QCOMPARE(box->text(), QString("ONEIL"));
    QCOMPARE(services->MessageTexts(), QStringList{"Please Enter Only Alphabet"});

    QTest::keyClicks(box, "smith");
    QCOMPARE(box->text(), QString("ONEILSMITH"));
}

void TestFrmMain::signWindowShowsEveryItem_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<TreeSign>("sign");
    QTest::addColumn<QString>("picture");
    QTest::newRow("24 December") << 24 << 12 << TreeSign::Birch << ":/trees/birch.jpg";
    QTest::newRow("10 June") << 10 << 6 << TreeSign::Oak << ":/trees/oak.jpg";
    QTest::newRow("2 September") << 2 << 9 << TreeSign::Vine << ":/trees/vine.jpg";
    QTest::newRow("30 November") << 30 << 11 << TreeSign::Elder << ":/trees/elder.jpg";
    QTest::newRow("21 January") << 21 << 1 << TreeSign::Rowan << ":/trees/rowan.jpg";
}

void TestFrmMain::signWindowShowsEveryItem() {
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(TreeSign, sign);
    QFETCH(QString, picture);

    Enter("ANN", "LEE", day, month, 1984);
    forms->Main().Command1_Click();

    const SignRecord& record = SignCatalogue[sign];
    auto Q = [](std::string_view text) { return QString::fromUtf8(text.data(), text.size()); };
    Ui::frmDisplay& ui = DisplayUi();
    QCOMPARE(ui.lblName->text(), Q(record.Title));
    QCOMPARE(ui.picZuduze->pixmap().toImage(), QImage(picture));
    QCOMPARE(ui.picZuduze->pixmap().size(), QSize(125, 129));
    QCOMPARE(ui.lblRullingPlanet->text(), Q(record.RulingPlanet));
    QCOMPARE(ui.lblRullingDeity->text(), Q(record.RulingDeity));
    QCOMPARE(ui.lblRullingAnimal->text(), Q(record.RulingAnimal));
    QCOMPARE(ui.lblOghamTerm->text(), Q(record.OghamTerm));
    QCOMPARE(ui.lblLuckyColor->text(), Q(record.LuckyColor));
    QCOMPARE(ui.lblLuckyMonth->text(), Q(record.LuckyMonth));
    QCOMPARE(ui.lblLuckyLetter->text(), Q(record.LuckyLetter));
    QCOMPARE(ui.lblLuckyGemStone->text(), Q(record.LuckyGemStone));
    QCOMPARE(ui.lblLuckyFlower->text(), Q(record.LuckyFlower));
    QCOMPARE(ui.lblClass->text(), Q(record.Class));
    QCOMPARE(ui.lblPolarity->text(), Q(record.Polarity));
    QCOMPARE(ui.lblFamousPersonBorn->text(), Q(record.FamousPeople));
    QCOMPARE(ui.txtCharacterstic->toPlainText(), Q(record.Characteristics));
    // Read out by a screen reader with what each value is.
    QCOMPARE(ui.lblLuckyColor->accessibleName(), "Lucky Color: " + Q(record.LuckyColor));
    QCOMPARE(ui.lblName->accessibleName(), "Your sign: " + Q(record.Title));
    QCOMPARE(ui.lblFamousPersonBorn->accessibleName(),
             "Some Famous People born under this Sign: " + Q(record.FamousPeople));
    QCOMPARE(ui.txtCharacterstic->verticalScrollBar()->value(), 0);
    QVERIFY(ui.txtCharacterstic->isReadOnly());
    QCOMPARE(forms->Display().windowTitle(), QString("Orvath Zuduze Ridavaviz  v2.05"));
}

// A stand-in font may be wider than the one the layout was drawn for: nothing may be cut off or
// run out of its panel, for any sign.
void TestFrmMain::nothingCutOff() {
    QCOMPARE(LabelsCutOff(forms->Main()), QStringList());
    for (std::size_t i = 0; i < kTreeSignCount; ++i) {
        const SignRecord& record = SignCatalogue[static_cast<TreeSign>(i)];
        forms->Display().SetTitle(record.Title);
        forms->Display().FillSignWindow(record);
        QCOMPARE(LabelsCutOff(forms->Display()), QStringList());
    }
}

void TestFrmMain::characteristicsReadOnlyButCopyable() {
    forms->Display().FillSignWindow(SignCatalogue[TreeSign::Holly]);
    QPlainTextEdit* box = DisplayUi().txtCharacterstic;
    const QString text = box->toPlainText();
    QTest::keyClicks(box, "xyz");
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->toPlainText(), text);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), text);
}

void TestFrmMain::secondRequestLeavesNoTrace() {
    Enter("ANN", "LEE", 1, 9, 1984);
    forms->Main().Command1_Click(); // Hazel
    frmDisplay* first = &forms->Display();
    first->cmdBack_Click();
    Enter("ANN", "LEE", 5, 11, 1984); // Reed
    forms->Main().Command1_Click();

    QCOMPARE(&forms->Display(), first); // the same window, filled again
    const QString shown = QStringList{DisplayUi().lblName->text(),
                                      DisplayUi().lblRullingDeity->text(),
                                      DisplayUi().lblFamousPersonBorn->text(),
                                      DisplayUi().txtCharacterstic->toPlainText()}
                              .join('|');
    QVERIFY(!shown.contains("Hazel") && !shown.contains("Manannan"));
    QCOMPARE(DisplayUi().lblName->text(), QString("The Reed Tree"));
    QCOMPARE(DisplayUi().picZuduze->pixmap().toImage(), QImage(":/trees/reed.jpg"));
}

void TestFrmMain::backKeepsEntries() {
    forms->Main().show();
    MainUi().txtMName->setText("MAE");
    Enter("ANN", "LEE", 30, 9, 2001);
    MainUi().mnuAstro->trigger();
    QVERIFY(forms->Display().isVisible());
    QCOMPARE(DisplayUi().lblName->text(), QString("The Ivy Tree"));

    DisplayUi().mnuBack->trigger();
    QVERIFY(forms->Main().isVisible());
    QVERIFY(!forms->Display().isVisible());
    QCOMPARE(MainUi().txtFName->text(), QString("ANN"));
    QCOMPARE(MainUi().txtMName->text(), QString("MAE"));
    QCOMPARE(MainUi().txtlName->text(), QString("LEE"));
    QCOMPARE(MainUi().cmbDate->currentText(), QString("30"));
    QCOMPARE(MainUi().cmbMonth->currentText(), QString("September"));
    QCOMPARE(MainUi().cmbYear->currentText(), QString("2001"));

    QTest::mouseClick(MainUi().Command1, Qt::LeftButton);
    QTest::mouseClick(DisplayUi().cmdBack, Qt::LeftButton);
    QVERIFY(forms->Main().isVisible());
}

void TestFrmMain::tabOrder() {
    QStringList order;
    QWidget* widget = MainUi().txtFName;
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            order.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != MainUi().txtFName);
    QCOMPARE(order, (QStringList{"txtFName", "txtMName", "txtlName", "Command1", "cmbDate",
                                 "cmbMonth", "cmbYear"}));
}

void TestFrmMain::links_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("address");
    const QString base = "https://www.orvath.example/rez.php?page=";
    for (const char* window : {"main", "sign"}) {
        auto row = [&](const char* control, const char* page) {
            QTest::newRow(qPrintable(QString("%1 %2").arg(window, control)))
                << window << control << (*page ? base + page : QString());
        };
        row("mnuOnline", "help-web-page");
        row("mnuVisit", "home-page");
        row("mnuUpdate", "download-web-page");
        row("mnuDonate", "donate");
        row("mnumakemoney", ""); // switched off: choosing it is not possible
        row("Label61", "home-page");
        row("lblCobrand", "co-brand");
    }
    QTest::newRow("main lblFullBrand") << "main" << "lblFullBrand" << base + "fully-branded";
}

void TestFrmMain::links() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, address);

    QWidget* host = window == "main" ? static_cast<QWidget*>(&forms->Main())
                                     : static_cast<QWidget*>(&forms->Display());
    host->show();
    if (auto* action = host->findChild<QAction*>(control)) {
        QCOMPARE(action->isEnabled(), !address.isEmpty());
        action->trigger();
    } else {
        auto* label = host->findChild<QLabel*>(control);
        QVERIFY(label);
        label->raise();
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(label, Qt::LeftButton);
    }
    QCOMPARE(services->OpenedAddresses(), address.isEmpty() ? QStringList() : QStringList{address});
    QVERIFY(host->isVisible()); // the window stays as it was
}

void TestFrmMain::rightClickOpensNothing() {
    forms->Main().show();
    QTest::mouseClick(MainUi().Label61, Qt::RightButton);
    QTest::mouseMove(MainUi().Label61);
    QTest::mouseClick(MainUi().lblFullBrand, Qt::MiddleButton);
    QVERIFY(services->opened.isEmpty());
}

void TestFrmMain::brandLabelDraw_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("front");
    // n = 6r + 1 rounded, halves to the even neighbour: 1, 3, 5 co-brand; 2, 4, 6 full brand;
    // 7 leaves the full-brand label in front, where it starts.
    QTest::newRow("0 gives 1") << 0.0 << "lblCobrand";
    QTest::newRow("0.0625 gives 1") << 0.0625 << "lblCobrand";
    QTest::newRow("0.125 gives 2") << 0.125 << "lblFullBrand";
    QTest::newRow("0.25 gives 2.5, so 2") << 0.25 << "lblFullBrand";
    QTest::newRow("0.375 gives 3") << 0.375 << "lblCobrand";
    QTest::newRow("0.5 gives 4") << 0.5 << "lblFullBrand";
    QTest::newRow("0.625 gives 5") << 0.625 << "lblCobrand";
    QTest::newRow("0.75 gives 5.5, so 6") << 0.75 << "lblFullBrand";
    QTest::newRow("0.9375 gives 7") << 0.9375 << "lblFullBrand";
    QTest::newRow("just below 1 gives 7") << 0.999999 << "lblFullBrand";
}

void TestFrmMain::brandLabelDraw() {
    QFETCH(double, r);
    QFETCH(QString, front);
    services->randoms = {r};
    forms->Main().BrandLabelDraw();
    const QObjectList stack = MainUi().Frame5->children();
    const qsizetype co = stack.indexOf(MainUi().lblCobrand);
    const qsizetype full = stack.indexOf(MainUi().lblFullBrand);
    QCOMPARE(co > full ? QString("lblCobrand") : QString("lblFullBrand"), front);
}

QTEST_MAIN(TestFrmMain)
#include "tst_mainwindow.moc"
