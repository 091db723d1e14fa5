/*
 * Checks the birth-details rules without any window: validateBirthDetails on names and dates, the
 * per-key name filter and its character mapping, and the leap-year test on year text. Rows give
 * day and month counting from 1, which the details helper turns into the indices the code takes.
 * The check rows fix the order of the checks: an empty first name is reported before an empty last
 * name, and both before any date fault.
 */
#include "core/BirthDetails.h"

#include <QTest>

using namespace zuduze;

// Lets the message kind and focus target be QTest data columns.
Q_DECLARE_METATYPE(zuduze::MessageKind)
Q_DECLARE_METATYPE(zuduze::FocusTarget)

class TestBirthDetails : public QObject {
    Q_OBJECT
private slots:
    void check_data();
    void check();
    void filterEveryCode();
    void leapYears_data();
    void leapYears();
};

static BirthDetails details(const char* first, const char* last, int day, int month,
                            const char* year) {
    BirthDetails details;
    details.firstName = first;
    details.lastName = last;
    // Rows count days and months from 1; the details carry indices from 0, so 31 April becomes day
    // 30, month 3.
    details.dayIndex = day - 1;
    details.monthIndex = month - 1;
    details.yearText = year;
    return details;
}

void TestBirthDetails::check_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<MessageKind>("kind");
    QTest::addColumn<FocusTarget>("focus");

    const QString firstName = "Please Enter First Name !";
    const QString lastName = "Please Enter Your Last Name !";
    const QString ofBirth = "Please Enter Correct Date Of Birth";
    const QString orMonth = "Please Enter Correct Date Or Month!";
    // Name failures come as Plain and move focus to the empty field; date failures come as
    // Information with no focus.
    const auto plain = MessageKind::Plain;
    const auto info = MessageKind::Information;
    const auto none = FocusTarget::None;

    QTest::newRow("as the window starts")
        << ""
        << "" << 1 << 1 << "1900" << firstName << plain << FocusTarget::FirstName;
    // Name checks win over a date that does not exist: 31 April is reported only once both names
    // are filled.
    QTest::newRow("both names empty, bad date")
        << ""
        << "" << 31 << 4 << "1901" << firstName << plain << FocusTarget::FirstName;
    QTest::newRow("last name empty before 31 April")
        << "ANN"
        << "" << 31 << 4 << "1980" << lastName << plain << FocusTarget::LastName;
    // A blank name is still a name: a single space or blanks alone pass.
    QTest::newRow("last name a single space") << "ANN"
                                              << " " << 5 << 6 << "1980"
                                              << "" << plain << none;
    QTest::newRow("first name blanks only") << "   "
                                            << "LEE" << 5 << 6 << "1980"
                                            << "" << plain << none;
    // Every 31-day month accepts day 31; 31 December is tried with 2099.
    QTest::newRow("31 January") << "A"
                                << "B" << 31 << 1 << "1980"
                                << "" << plain << none;
    QTest::newRow("31 March") << "A"
                              << "B" << 31 << 3 << "1980"
                              << "" << plain << none;
    QTest::newRow("31 May") << "A"
                            << "B" << 31 << 5 << "1980"
                            << "" << plain << none;
    QTest::newRow("31 July") << "A"
                             << "B" << 31 << 7 << "1980"
                             << "" << plain << none;
    QTest::newRow("31 August") << "A"
                               << "B" << 31 << 8 << "1980"
                               << "" << plain << none;
    QTest::newRow("31 October") << "A"
                                << "B" << 31 << 10 << "1980"
                                << "" << plain << none;
    QTest::newRow("31 December") << "A"
                                 << "B" << 31 << 12 << "2099"
                                 << "" << plain << none;
    QTest::newRow("30 April") << "A"
                              << "B" << 30 << 4 << "1980"
                              << "" << plain << none;
    // Day 31 in a 30-day month and days 30 and 31 of February fail with the Date Of Birth text,
    // whatever the year, leap or not.
    QTest::newRow("31 April") << "A"
                              << "B" << 31 << 4 << "1980" << ofBirth << info << none;
    QTest::newRow("31 June") << "A"
                             << "B" << 31 << 6 << "1980" << ofBirth << info << none;
    QTest::newRow("31 September") << "A"
                                  << "B" << 31 << 9 << "1980" << ofBirth << info << none;
    QTest::newRow("31 November") << "A"
                                 << "B" << 31 << 11 << "1980" << ofBirth << info << none;
    QTest::newRow("30 February leap year") << "A"
                                           << "B" << 30 << 2 << "2000" << ofBirth << info << none;
    QTest::newRow("31 February") << "A"
                                 << "B" << 31 << 2 << "1901" << ofBirth << info << none;
    // 28 February passes in any year; day 29 passes only in a leap year, 1904, 2000 and 2096 here,
    // and otherwise, or when the year text is no number or empty, fails with the Date Or Month
    // text.
    QTest::newRow("28 February 1901") << "A"
                                      << "B" << 28 << 2 << "1901"
                                      << "" << plain << none;
    QTest::newRow("29 February 1904") << "A"
                                      << "B" << 29 << 2 << "1904"
                                      << "" << plain << none;
    QTest::newRow("29 February 2000") << "A"
                                      << "B" << 29 << 2 << "2000"
                                      << "" << plain << none;
    QTest::newRow("29 February 2096") << "A"
                                      << "B" << 29 << 2 << "2096"
                                      << "" << plain << none;
    // 1900 was no leap year: there was no 29 February 1900.
    QTest::newRow("29 February 1900") << "A"
                                      << "B" << 29 << 2 << "1900" << orMonth << info << none;
    QTest::newRow("29 February 1901") << "A"
                                      << "B" << 29 << 2 << "1901" << orMonth << info << none;
    QTest::newRow("29 February 1999") << "A"
                                      << "B" << 29 << 2 << "1999" << orMonth << info << none;
    QTest::newRow("29 February 2099") << "A"
                                      << "B" << 29 << 2 << "2099" << orMonth << info << none;
    QTest::newRow("29 February, year not a number")
        << "A"
        << "B" << 29 << 2 << "20x0" << orMonth << info << none;
    QTest::newRow("29 February, year empty") << "A"
                                             << "B" << 29 << 2 << "" << orMonth << info << none;
}

void TestBirthDetails::check() {
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(QString, year);
    QFETCH(QString, message);
    QFETCH(MessageKind, kind);
    QFETCH(FocusTarget, focus);

    const auto failure = validateBirthDetails(
        details(qPrintable(first), qPrintable(last), day, month, qPrintable(year)));
    if (message.isEmpty()) {
        // An unexpected failure prints its own message.
        QVERIFY2(!failure, failure ? failure->message.c_str() : "");
        return;
    }
    // A failure must carry the row's exact text, kind and focus.
    QVERIFY(failure);
    QCOMPARE(QString::fromStdString(failure->message), message);
    QCOMPARE(failure->kind, kind);
    QCOMPARE(failure->focus, focus);
}

void TestBirthDetails::filterEveryCode() {
    // Every code from 0 to 255 against the rule: letters kept in capitals, Backspace 8, Enter 13
    // and space 32 kept, everything else refused with code 0.
    for (int code = 0; code <= 255; ++code) {
        const FilteredKey result = filterNameKey(code);
        int expected = 0; // refused
        if (code >= 'A' && code <= 'Z')
            expected = code;
        else if (code >= 'a' && code <= 'z')
            expected = code - 32;
        else if (code == 8 || code == 13 || code == ' ')
            expected = code;
        QCOMPARE(result.code, expected);
        // refused holds exactly when the code is 0, so no accepted key turns into 0.
        QCOMPARE(result.refused, expected == 0);
        // A name holds what its keys type; Backspace and Enter are keys, not characters.
        QCOMPARE(nameCharacter(code), code == 8 || code == 13 ? 0 : expected);
    }
    // The neighbours of both alphabets.
    QVERIFY(filterNameKey('@').refused);
    QVERIFY(filterNameKey('[').refused);
    QVERIFY(filterNameKey('`').refused);
    QVERIFY(filterNameKey('{').refused);
    QCOMPARE(filterNameKey('a').code, 'A');
    QCOMPARE(filterNameKey('z').code, 'Z');
    QVERIFY(filterNameKey(22).refused);   // Ctrl+V
    QVERIFY(filterNameKey(27).refused);   // Escape
    QVERIFY(filterNameKey(0xE9).refused); // e with acute accent
    // Codes outside 0 to 255 are refused too.
    QVERIFY(filterNameKey(-1).refused);
    QVERIFY(filterNameKey(256).refused);
}

void TestBirthDetails::leapYears_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("leap");
    // Century years are leap only when divisible by 400: 1900 and 2100 not, 2000 yes.
    QTest::newRow("1900") << "1900" << false;
    QTest::newRow("1904") << "1904" << true;
    QTest::newRow("1999") << "1999" << false;
    QTest::newRow("2000") << "2000" << true;
    QTest::newRow("2096") << "2096" << true;
    QTest::newRow("2100") << "2100" << false;
    // The year text must be digits alone; blanks, trailing letters or a number too large to hold
    // give not leap rather than an error.
    QTest::newRow("leading blank") << " 2000" << false;
    QTest::newRow("trailing text") << "2000a" << false;
    QTest::newRow("far too large") << "99999999999999999999999" << false;
}

void TestBirthDetails::leapYears() {
    QFETCH(QString, year);
    QFETCH(bool, leap);
    QCOMPARE(isLeapYear(year.toStdString()), leap);
}

// Runs without a QApplication, since only plain functions are checked.
QTEST_APPLESS_MAIN(TestBirthDetails)
#include "tst_birthdetails.moc"
