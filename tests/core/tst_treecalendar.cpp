/*
 * Checks signForDate, which takes zero-based month and day indices and returns an optional
 * TreeSign, against kStarts, the first days of the thirteen tree months. Every day of a 366-day
 * year is compared with expectedSign. The last and first day of each sign are pinned by name.
 * Impossible or out-of-range indices must give no sign. A walk from 24 December must meet the
 * signs in one run each, in enumerator order.
 */
#include "core/TreeCalendar.h"

#include <QTest>

using namespace zuduze;

// Registers TreeSign with the meta-type system so that boundaries_data can hold it in a column and
// boundaries can QFETCH it.
Q_DECLARE_METATYPE(zuduze::TreeSign)

namespace {

// The first day of each tree month, in calendar order from Birch; each runs to the day before
// the next one's first day, and Elder's to the day before Birch's.
struct Start {
    TreeSign sign;
    int month; // 1..12
    int day;
};
// Birch is listed first though its start is the latest in the year; expectedSign skips it in its
// scan and handles it by its December start instead.
constexpr Start kStarts[] = {
    {TreeSign::Birch, 12, 24}, {TreeSign::Rowan, 1, 21},  {TreeSign::Ash, 2, 18},
    {TreeSign::Alder, 3, 18},  {TreeSign::Willow, 4, 15}, {TreeSign::Hawthorn, 5, 13},
    {TreeSign::Oak, 6, 10},    {TreeSign::Holly, 7, 8},   {TreeSign::Hazel, 8, 5},
    {TreeSign::Vine, 9, 2},    {TreeSign::Ivy, 9, 30},    {TreeSign::Reed, 10, 28},
    {TreeSign::Elder, 11, 25},
};
// A leap year: February has 29 days, so 29 February must have a sign and only 30 and 31 February
// are impossible.
constexpr int kDaysInMonth[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

TreeSign expectedSign(int month, int day) {
    // The sign whose start is the latest on or before the day; before Rowan's start, Birch.
    TreeSign sign = TreeSign::Birch;
    for (const Start& start : kStarts) {
        if (start.sign == TreeSign::Birch)
            continue;
        // Rowan to Elder are listed in increasing date order, so the last start that passes is the
        // latest one on or before the date. For 1 October, Vine (2 September) and Ivy (30
        // September) pass and Reed (28 October) does not, giving Ivy.
        if (month > start.month || (month == start.month && day >= start.day))
            sign = start.sign;
    }
    // Birch's run wraps the year end. From 24 December the loop above has picked Elder and is
    // overridden here, while 1 to 20 January pass no start and keep the initial Birch.
    if (month == 12 && day >= 24)
        sign = TreeSign::Birch;
    return sign;
}

} // namespace

class TestTreeCalendar : public QObject {
    Q_OBJECT
private slots:
    void everyDayOfTheYear();
    void boundaries_data();
    void boundaries();
    void noSuchDay_data();
    void noSuchDay();
    void eachSignCoversOneRun();
};

void TestTreeCalendar::everyDayOfTheYear() {
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= kDaysInMonth[month - 1]; ++day) {
            // The indices are zero-based, so 1 January is (0, 0).
            const auto sign = signForDate(month - 1, day - 1);
            QVERIFY2(sign, qPrintable(QString("%1/%2 has no sign").arg(day).arg(month)));
            QVERIFY2(*sign == expectedSign(month, day),
                     qPrintable(QString("wrong sign for %1/%2").arg(day).arg(month)));
        }
    }
}

void TestTreeCalendar::boundaries_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<TreeSign>("sign");
    QTest::newRow("1 January") << 1 << 1 << TreeSign::Birch;
    QTest::newRow("20 January") << 1 << 20 << TreeSign::Birch;
    QTest::newRow("21 January") << 1 << 21 << TreeSign::Rowan;
    QTest::newRow("17 February") << 2 << 17 << TreeSign::Rowan;
    QTest::newRow("18 February") << 2 << 18 << TreeSign::Ash;
    QTest::newRow("29 February") << 2 << 29 << TreeSign::Ash;
    QTest::newRow("17 March") << 3 << 17 << TreeSign::Ash;
    QTest::newRow("18 March") << 3 << 18 << TreeSign::Alder;
    QTest::newRow("14 April") << 4 << 14 << TreeSign::Alder;
    QTest::newRow("15 April") << 4 << 15 << TreeSign::Willow;
    QTest::newRow("12 May") << 5 << 12 << TreeSign::Willow;
    QTest::newRow("13 May") << 5 << 13 << TreeSign::Hawthorn;
    QTest::newRow("9 June") << 6 << 9 << TreeSign::Hawthorn;
    QTest::newRow("10 June") << 6 << 10 << TreeSign::Oak;
    QTest::newRow("7 July") << 7 << 7 << TreeSign::Oak;
    QTest::newRow("8 July") << 7 << 8 << TreeSign::Holly;
    QTest::newRow("4 August") << 8 << 4 << TreeSign::Holly;
    QTest::newRow("5 August") << 8 << 5 << TreeSign::Hazel;
    QTest::newRow("1 September") << 9 << 1 << TreeSign::Hazel;
    QTest::newRow("2 September") << 9 << 2 << TreeSign::Vine;
    QTest::newRow("29 September") << 9 << 29 << TreeSign::Vine;
    QTest::newRow("30 September") << 9 << 30 << TreeSign::Ivy;
    QTest::newRow("1 October") << 10 << 1 << TreeSign::Ivy;
    QTest::newRow("27 October") << 10 << 27 << TreeSign::Ivy;
    QTest::newRow("28 October") << 10 << 28 << TreeSign::Reed;
    QTest::newRow("24 November") << 11 << 24 << TreeSign::Reed;
    QTest::newRow("25 November") << 11 << 25 << TreeSign::Elder;
    QTest::newRow("30 November") << 11 << 30 << TreeSign::Elder;
    QTest::newRow("23 December") << 12 << 23 << TreeSign::Elder;
    QTest::newRow("24 December") << 12 << 24 << TreeSign::Birch;
    QTest::newRow("31 December") << 12 << 31 << TreeSign::Birch;
}

void TestTreeCalendar::boundaries() {
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(TreeSign, sign);
    // An empty optional differs from the wrapped sign, so a date with no sign fails here too.
    QCOMPARE(signForDate(month - 1, day - 1), std::optional<TreeSign>(sign));
}

void TestTreeCalendar::noSuchDay_data() {
    QTest::addColumn<int>("monthIndex");
    QTest::addColumn<int>("dayIndex");
    // The indices are passed as they are, zero-based: month 1, day 29 is 30 February, while 29
    // February (1, 28) is valid.
    QTest::newRow("30 February") << 1 << 29;
    QTest::newRow("31 February") << 1 << 30;
    QTest::newRow("31 April") << 3 << 30;
    QTest::newRow("31 June") << 5 << 30;
    QTest::newRow("31 September") << 8 << 30;
    QTest::newRow("31 November") << 10 << 30;
    QTest::newRow("month -1") << -1 << 0;
    QTest::newRow("month 12") << 12 << 0;
    QTest::newRow("day -1") << 0 << -1;
    QTest::newRow("day 31") << 0 << 31;
    QTest::newRow("far out") << 1000000 << -1000000;
}

void TestTreeCalendar::noSuchDay() {
    QFETCH(int, monthIndex);
    QFETCH(int, dayIndex);
    QCOMPARE(signForDate(monthIndex, dayIndex), std::optional<TreeSign>());
}

void TestTreeCalendar::eachSignCoversOneRun() {
    // Walking the year from 24 December, each sign appears in one unbroken run, in order.
    QList<TreeSign> order;
    for (int i = 0; i < 366; ++i) {
        // For most i, day starts past December's end and is reduced month by month; for i = 8, day
        // 32 less December's 31 gives 1 January.
        int month = 12, day = 24 + i;
        // month % 12 + 1 wraps 12 to 1, so i from 0 to 365 visits 24 December through 23 December,
        // each of the 366 days once.
        for (month = 12; day > kDaysInMonth[(month - 1) % 12]; month = month % 12 + 1)
            day -= kDaysInMonth[(month - 1) % 12];
        // The dereference relies on every date having a sign, which everyDayOfTheYear checks.
        const TreeSign sign = *signForDate(month - 1, day - 1);
        if (order.isEmpty() || order.last() != sign)
            order.append(sign);
    }
    // Thirteen runs means no sign came back after another. Starting on Birch's first day, the
    // signs' enumerator values must then count 0 to 12 in the order met.
    QCOMPARE(order.size(), 13);
    for (int i = 0; i < 13; ++i)
        QCOMPARE(static_cast<int>(order[i]), i);
}

QTEST_APPLESS_MAIN(TestTreeCalendar)
#include "tst_treecalendar.moc"
