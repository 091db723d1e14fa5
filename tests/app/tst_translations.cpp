#include "app/Translations.h"

#include <QApplication>
#include <QTest>
#include <QTranslator>

using namespace zuduze;

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void firstLanguageSpokenWins_data();
    void firstLanguageSpokenWins();
    void desktopLanguage();
};

void TestTranslations::cleanup() {
    // A translator leaves the application when it is deleted.
    qDeleteAll(qApp->findChildren<QTranslator*>());
}

// The first of the person's languages that the program has a catalogue for, English included;
// Qt's own texts then come in the same language.
void TestTranslations::firstLanguageSpokenWins_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("qtCancel");

    const QString german = "M\u00e4rz";
    QTest::newRow("German") << QStringList{"de"} << german << "Abbrechen";
    QTest::newRow("German of Austria") << QStringList{"de-AT", "de"} << german << "Abbrechen";
    QTest::newRow("French, then German")
        << QStringList{"fr-FR", "fr", "de"} << german << "Abbrechen";
    QTest::newRow("English, then German") << QStringList{"en-GB", "de"} << "March"
                                          << "Cancel";
    QTest::newRow("unknown language") << QStringList{"xx"} << "March"
                                      << "Cancel";
    QTest::newRow("C locale") << QStringList{"C"} << "March"
                              << "Cancel";
    QTest::newRow("none") << QStringList{} << "March"
                          << "Cancel";
}

void TestTranslations::firstLanguageSpokenWins() {
    QFETCH(QStringList, languages);
    QFETCH(QString, month);
    QFETCH(QString, qtCancel);

    installTranslations(languages);
    QCOMPARE(QCoreApplication::translate("zuduze::MainWindow", "March"), month);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
    // English is written into the program: nothing is looked up in it.
    if (month == QLatin1String("March"))
        QVERIFY(qApp->findChildren<QTranslator*>().isEmpty());
}

// The desktop's language as the environment sets it (this test runs with LANGUAGE=fr:de).
void TestTranslations::desktopLanguage() {
    installTranslations();
    QCOMPARE(QCoreApplication::translate("SignCatalogue", "The Oak Tree"), "Die Eiche");
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
