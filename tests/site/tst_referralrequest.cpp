/*
 * Tests what sendReferral does with a FakeServices in place of the window services. Each case
 * reads what the fake recorded: the messages shown and the addresses opened. In the refusal rows,
 * an empty address or one left at its placeholder gives a single critical message, sets no request
 * address and opens nothing. In the value rows, awkward characters in the name, message and
 * friend's name must come back as the same seven query items in the same order.
 */
#include "tests/support/FakeServices.h"
#include "ui/site/ReferralRequest.h"

#include <QTest>
#include <QUrlQuery>
#include <memory>

using namespace zuduze;
using zuduze::test::FakeServices;

// The request as the exit screen hands it over; the screen's own checks are tests/windows'.
class TestReferralRequest : public QObject {
    Q_OBJECT
private slots:
    // A new fake before every row, so neither messages nor opened keeps entries from an earlier
    // row; the exact-list comparisons below depend on that.
    void init() { services = std::make_unique<FakeServices>(); }

    void sendReferralRefusals_data();
    void sendReferralRefusals();
    void valuesStayOneValueEach_data();
    void valuesStayOneValueEach();

private:
    std::unique_ptr<FakeServices> services;
};

void TestReferralRequest::sendReferralRefusals_data() {
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("own address at its placeholder") << "Your Email Address"
                                                    << "c@d.org"
                                                    << "Please Enter Your Email";
    QTest::newRow("own address empty") << ""
                                       << "c@d.org"
                                       << "Please Enter Your Email";
    QTest::newRow("friend's address at its placeholder") << "a@b.org"
                                                         << "Friend's Email Address"
                                                         << "Please Enter Your Friend's Email";
    QTest::newRow("friend's address empty") << "a@b.org"
                                            << ""
                                            << "Please Enter Your Friend's Email";
}

void TestReferralRequest::sendReferralRefusals() {
    QFETCH(QString, email);
    QFETCH(QString, friendEmail);
    QFETCH(QString, refusal);
    ReferralDetails details{"Ann", email, "Hello", "Bob", friendEmail, {}};
    sendReferral(details, *services, nullptr);
    // Exactly one message: in each row only one of the two addresses is wrong, and its refusal is
    // the only text shown.
    QCOMPARE(services->messageTexts(), QStringList{refusal});
    QCOMPARE(services->messages.constFirst().icon, MessageIcon::Critical);
    QVERIFY(details.requestAddress.isEmpty());
    QVERIFY(services->opened.isEmpty());
}

// Whatever a value holds, the request carries the same seven keys in the same order, and each
// value reads back exactly as it was entered.
void TestReferralRequest::valuesStayOneValueEach_data() {
    QTest::addColumn<QString>("value");
    QTest::newRow("ampersand and a key") << "Ann&taf5=evil@example.org";
    QTest::newRow("equals signs") << "a=b=c";
    QTest::newRow("hash") << "Ann #1";
    QTest::newRow("plus") << "Ann+Bob";
    QTest::newRow("line breaks") << "two\r\nlines\nand\rmore";
    QTest::newRow("percent") << "100%25 sure %";
    QTest::newRow("letters beyond ASCII") << "Zoë Ångström 李";
    QTest::newRow("question mark and slash") << "what?/where";
}

void TestReferralRequest::valuesStayOneValueEach() {
    QFETCH(QString, value);
    ReferralDetails details{value, "a@b.org", value, value, "c@d.org", {}};
    sendReferral(details, *services, nullptr);

    QCOMPARE(services->opened.size(), 1);
    const QUrl address = services->opened.constFirst().address;
    QVERIFY(address.isValid());
    QCOMPARE(address.toString(QUrl::RemoveQuery), QString("https://www.orvath.example/rez.php"));
    // Fully decoded, so "%25" or "+" in a value compares as typed and not as an escape.
    const auto items = QUrlQuery(address).queryItems(QUrl::FullyDecoded);
    const QList<QPair<QString, QString>> expected{
        {"page", "veltro-refer-a-friend"},
        {"taf1", value},
        {"taf2", "a@b.org"},
        {"taf3", value},
        {"taf4", value},
        {"taf5", "c@d.org"},
        {"taf6", "https://www.orvath.example/"},
    };
    // Comparing the whole list checks the count and the order too: a value split at "&" or "="
    // would add or shift items.
    QCOMPARE(items, expected);
}

QTEST_MAIN(TestReferralRequest)
#include "tst_referralrequest.moc"
