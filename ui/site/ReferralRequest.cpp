#include "ui/site/ReferralRequest.h"

#include "ui/services/WindowServices.h"
#include "ui/site/WebLinks.h"

#include <QUrl>

namespace zuduze {

namespace {

// Every value is percent-encoded as UTF-8, so that "&", "=", "#", "+" or a line break in a name
// stays part of that value and can neither end it nor add or change a key.
QString QueryValue(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

QString TrimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

void SendReferral(ReferralDetails& details, WindowServices& services, QWidget* owner) {
    const struct {
        const QString& value;
        const QString& placeholder;
        const char* refusal;
    } checks[] = {
        {details.SenderName, kNamePlaceholder, "Please Enter Your Name"},
        {details.SenderEmail, kEmailPlaceholder, "Please Enter Your Email"},
        {details.Message, kMessagePlaceholder, "Please Enter Your Message"},
        {details.FriendName, kFriendNamePlaceholder, "Please Enter Your Friend's Name"},
        {details.FriendEmail, kFriendEmailPlaceholder, "Please Enter Your Friend's Email"},
    };
    for (const auto& check : checks) {
        if (check.value.isEmpty() || check.value == check.placeholder) {
            services.ShowMessage(owner, QString::fromUtf8(check.refusal), MessageIcon::Critical);
            return;
        }
    }

    details.RequestAddress =
        PageAddressText(QLatin1StringView("veltro-refer-a-friend")) + QStringLiteral("&taf1=") +
        QueryValue(details.SenderName) + QStringLiteral("&taf2=") +
        QueryValue(details.SenderEmail) + QStringLiteral("&taf3=") + QueryValue(details.Message) +
        QStringLiteral("&taf4=") + QueryValue(details.FriendName) + QStringLiteral("&taf5=") +
        QueryValue(details.FriendEmail) + QStringLiteral("&taf6=") +
        QueryValue(MakerEndpoint() + QLatin1Char('/'));
    OpenReferralRequest(details, services);
}

void OpenReferralRequest(const ReferralDetails& details, WindowServices& services) {
    services.OpenAddress(QUrl(details.RequestAddress), nullptr);
}

} // namespace zuduze
