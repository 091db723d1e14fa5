/*
 * Checks the five referral fields against empty text and their placeholders, then turns them into
 * percent-encoded query values on the refer page and hands that address to the browser through
 * WindowServices. The placeholder functions give the texts that both the boxes and the checks
 * compare against.
 */
#include "ui/site/ReferralRequest.h"

#include "ui/services/WindowServices.h"
#include "ui/site/WebLinks.h"

#include <QCoreApplication>
#include <QUrl>

namespace zuduze {

namespace {

// Every value is percent-encoded as UTF-8, so that "&", "=", "#", "+" or a line break in a name
// stays part of that value and can neither end it nor add or change a key.
QString queryValue(const QString& value) {
    // toPercentEncoding escapes every UTF-8 byte except letters, digits, '-', '.', '_' and '~'.
    // Its output is ASCII, so fromLatin1 loses nothing; "A&B" becomes "A%26B".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

QString namePlaceholder() {
    return QCoreApplication::translate("zuduze::ReferralRequest", "Your Name");
}
QString emailPlaceholder() {
    return QCoreApplication::translate("zuduze::ReferralRequest", "Your Email Address");
}
QString messagePlaceholder() {
    return QCoreApplication::translate("zuduze::ReferralRequest", "Your Message");
}
QString friendNamePlaceholder() {
    return QCoreApplication::translate("zuduze::ReferralRequest", "Friend's Name");
}
QString friendEmailPlaceholder() {
    return QCoreApplication::translate("zuduze::ReferralRequest", "Friend's Email Address");
}

// Only U+0020 counts as a blank: "  ab \t " loses its final space and stops at the tab, giving "ab
// \t"; an all-blank text gives an empty one.
QString trimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

void sendReferral(ReferralDetails& details, WindowServices& services, QWidget* owner) {
    // Each value refers into details, so the checks see the record as it stands. Each refusal
    // stays as source text, marked by QT_TRANSLATE_NOOP so it is extracted, and is translated in
    // the same context when shown.
    const struct {
        const QString& value;
        const QString placeholder;
        const char* refusal;
    } checks[] = {
        {details.senderName, namePlaceholder(),
         QT_TRANSLATE_NOOP("zuduze::ReferralRequest", "Please Enter Your Name")},
        {details.senderEmail, emailPlaceholder(),
         QT_TRANSLATE_NOOP("zuduze::ReferralRequest", "Please Enter Your Email")},
        {details.message, messagePlaceholder(),
         QT_TRANSLATE_NOOP("zuduze::ReferralRequest", "Please Enter Your Message")},
        {details.friendName, friendNamePlaceholder(),
         QT_TRANSLATE_NOOP("zuduze::ReferralRequest", "Please Enter Your Friend's Name")},
        {details.friendEmail, friendEmailPlaceholder(),
         QT_TRANSLATE_NOOP("zuduze::ReferralRequest", "Please Enter Your Friend's Email")},
    };
    for (const auto& check : checks) {
        // The comparison is exact and untrimmed, so " Your Name" passes. On the first failure,
        // requestAddress keeps whatever it held before.
        if (check.value.isEmpty() || check.value == check.placeholder) {
            services.showMessage(
                owner, QCoreApplication::translate("zuduze::ReferralRequest", check.refusal),
                MessageIcon::Critical);
            return;
        }
    }

    // The fixed page key goes in unencoded. taf1 to taf5 carry the five fields in record order,
    // and taf6 carries the endpoint with a trailing slash, also encoded, so its "://" becomes
    // "%3A%2F%2F".
    details.requestAddress =
        pageAddressText(QLatin1StringView("veltro-refer-a-friend")) + QStringLiteral("&taf1=") +
        queryValue(details.senderName) + QStringLiteral("&taf2=") +
        queryValue(details.senderEmail) + QStringLiteral("&taf3=") + queryValue(details.message) +
        QStringLiteral("&taf4=") + queryValue(details.friendName) + QStringLiteral("&taf5=") +
        queryValue(details.friendEmail) + QStringLiteral("&taf6=") +
        queryValue(makerEndpoint() + QLatin1Char('/'));
    // requestAddress stays filled even when the browser could not take it.
    if (!openReferralRequest(details, services))
        services.showMessage(
            owner,
            QCoreApplication::translate("zuduze::ReferralRequest",
                                        "The refer-a-friend request could not be opened in "
                                        "your web browser."),
            MessageIcon::Critical);
}

bool openReferralRequest(const ReferralDetails& details, WindowServices& services) {
    return services.openAddress(QUrl(details.requestAddress), nullptr);
}

} // namespace zuduze
