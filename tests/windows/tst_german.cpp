// Every window in German, as a desktop set to German (LANGUAGE=de, set for this test) shows
// it: each text is compared with the same window's in English, and only names, addresses,
// numbers and the few words that German shares with English may stay as they are.
#include "app/Translations.h"
#include "core/SignCatalogue.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeServices.h"
#include "tests/support/LayoutChecks.h"
#include "ui/AppInfo.h"
#include "ui/windows/AboutDialog.h"
#include "ui/windows/ExitScreen.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ReportWindow.h"
#include "ui/windows/SignWindow.h"

#include <QApplication>
#include <QMap>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <memory>

using namespace zuduze;
using zuduze::test::FakeServices;

namespace {

// Words that are the same in both languages: month and planet names, gemstones.
const QStringList kSameInGerman = {
    "April",   "August", "September",  "November", "&OK",    "OK",      "Uranus",   "Mars",
    "Jupiter", "Venus",  "Persephone", "Pluto",    "Saturn", "Peridot", "Amethyst", "Opal"};

// Each text the window shows or announces, by the control and what of it carries the text.
QMap<QString, QString> textsOf(const QWidget& window) {
    QMap<QString, QString> texts;
    const auto add = [&texts](const QString& where, const QString& text) {
        if (!text.trimmed().isEmpty())
            texts.insert(where, text);
    };
    add("title", window.windowTitle());
    add("name", window.accessibleName());
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        add(name + " name", control->accessibleName());
        add(name + " description", control->accessibleDescription());
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            add(name, label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            add(name, button->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
            add(name, group->title());
        } else if (const auto* menu = qobject_cast<const QMenu*>(control)) {
            add(name, menu->title());
        } else if (const auto* line = qobject_cast<const QLineEdit*>(control)) {
            add(name, line->text());
        } else if (const auto* lines = qobject_cast<const QPlainTextEdit*>(control)) {
            add(name, lines->toPlainText());
        } else if (const auto* rich = qobject_cast<const QTextEdit*>(control)) {
            const QStringList paragraphs = rich->toPlainText().split('\n');
            for (qsizetype i = 0; i < paragraphs.size(); ++i)
                add(name + " paragraph " + QString::number(i), paragraphs[i]);
        } else if (const auto* list = qobject_cast<const QComboBox*>(control)) {
            for (int i = 0; i < list->count(); ++i)
                add(name + " item " + QString::number(i), list->itemText(i));
        }
    }
    for (const QAction* action : window.findChildren<QAction*>())
        add(action->objectName(), action->text());
    return texts;
}

} // namespace

class TestGerman : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void everyTextInGerman_data();
    void everyTextInGerman();
    void messagesInGerman();

private:
    // The window a row makes, afresh, in the language installed when it is called.
    using MakeWindow = std::function<std::unique_ptr<QWidget>(FakeServices&)>;
    QMap<QString, MakeWindow> makers_;
};

Q_DECLARE_METATYPE(const zuduze::SignRecord*)

void TestGerman::initTestCase() {
    installTranslations();
    QVERIFY2(!qApp->findChildren<QTranslator*>().isEmpty(), "no German catalogue loaded");
}

void TestGerman::cleanup() {
    // Each test starts in German again.
    if (qApp->findChildren<QTranslator*>().isEmpty())
        installTranslations();
}

void TestGerman::everyTextInGerman_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<const SignRecord*>("sign");

    const SignRecord* birch = &signCatalogue[TreeSign::Birch];
    QTest::newRow("main window") << "main" << birch;
    QTest::newRow("About window") << "about" << birch;
    QTest::newRow("exit screen") << "exit" << birch;
    for (std::size_t i = 0; i < kTreeSignCount; ++i) {
        const SignRecord* record = &signCatalogue[static_cast<TreeSign>(i)];
        const QByteArray tree = QByteArray(record->title.data(), record->title.size());
        QTest::addRow("sign window, %s", tree.constData()) << "sign" << record;
        QTest::addRow("report, %s", tree.constData()) << "report" << record;
    }
}

void TestGerman::everyTextInGerman() {
    QFETCH(QString, window);
    QFETCH(const SignRecord*, sign);

    const auto make = [&](FakeServices& services) -> std::unique_ptr<QWidget> {
        if (window == "main")
            return std::make_unique<MainWindow>(services);
        if (window == "about")
            return std::make_unique<AboutDialog>(services, nullptr);
        if (window == "exit")
            return std::make_unique<ExitScreen>(services);
        if (window == "report")
            return std::make_unique<ReportWindow>(*sign, services, nullptr);
        auto signWindow = std::make_unique<SignWindow>(services);
        signWindow->setSign(*sign);
        return signWindow;
    };

    FakeServices germanServices;
    const std::unique_ptr<QWidget> german = make(germanServices);
    const QMap<QString, QString> germanTexts = textsOf(*german);
    // German is longer than English: nothing may be cut off, labels, buttons, check boxes and
    // boxes alike, each measured inside the room its style leaves for text.
    const QStringList cut = zuduze::test::textsCutOff(*german);

    qDeleteAll(qApp->findChildren<QTranslator*>());
    FakeServices englishServices;
    const QMap<QString, QString> englishTexts = textsOf(*make(englishServices));

    const QStringList kept = {
        kAppTitle, kWindowCaption, kExitScreenCaption,
        QString::fromUtf8(sign->oghamTerm.data(), sign->oghamTerm.size()),
        QString::fromUtf8(sign->famousPeople.data(), sign->famousPeople.size())};
    QStringList stillEnglish;
    for (auto it = englishTexts.cbegin(); it != englishTexts.cend(); ++it) {
        const QString shown = germanTexts.value(it.key());
        QVERIFY2(!shown.isEmpty(), qPrintable(it.key() + " is missing in German"));
        if (shown != it.value())
            continue;
        bool number = false;
        shown.toInt(&number);
        if (number || shown.size() == 1 || kept.contains(shown) || kSameInGerman.contains(shown) ||
            shown.startsWith(QLatin1String("https://")))
            continue;
        stillEnglish.append(it.key() + ": " + shown);
    }
    QVERIFY2(stillEnglish.isEmpty(), qPrintable(stillEnglish.join("; ")));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    QCOMPARE(germanTexts.keys(), englishTexts.keys());
}

// The core's messages and the windows' own, as message boxes show them; the name boxes keep
// their rule of letters only.
void TestGerman::messagesInGerman() {
    FakeServices services;
    MainWindow main(services);
    const zuduze::test::MainWindowControls controls(main);
    controls.signButton->click();
    QTest::keyClicks(controls.lastNameEdit, "1");
    QCOMPARE(controls.lastNameEdit->text(), QString());

    ExitScreen exitScreen(services);
    const zuduze::test::ExitScreenControls exitControls(exitScreen);
    exitControls.referButton->click();

    QStringList shown;
    for (const auto& message : services.messages)
        shown.append(message.text);
    QCOMPARE(shown, QStringList({"Bitte geben Sie Ihren Vornamen ein!",
                                 "Bitte geben Sie nur Buchstaben ein",
                                 "Bitte geben Sie eine g\u00fcltige E-Mail-Adresse ein"}));
}

QTEST_MAIN(TestGerman)
#include "tst_german.moc"
