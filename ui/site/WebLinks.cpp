/*
 * Builds every site address from makerEndpoint plus a page key. Binds the shared menu actions and
 * clickable widgets to openers that pass those addresses to WindowServices::openAddress.
 */
#include "ui/site/WebLinks.h"

#include "ui/AppInfo.h"

#include "ui/services/WindowServices.h"
#include "ui/widgets/Clickable.h"

#include <QAction>

namespace zuduze {

QString makerEndpoint() {
    return kMakerEndpoint;
}

QString makerHost() {
    return QUrl(makerEndpoint()).host();
}

// The key is appended unencoded; callers such as the referral request add further "&name=value"
// pairs after it.
QString pageAddressText(QLatin1StringView key) {
    return makerEndpoint() + QStringLiteral("/rez.php?page=") + key;
}

// The switch has no default and key starts empty, so a value outside the enum yields "page=" with
// nothing after it.
QUrl pageAddress(WebPage page) {
    const char* key = "";
    switch (page) {
    case WebPage::Home:
        key = "home-page";
        break;
    case WebPage::Help:
        key = "help-web-page";
        break;
    case WebPage::Download:
        key = "download-web-page";
        break;
    case WebPage::Donate:
        key = "donate";
        break;
    case WebPage::CoBrand:
        key = "co-brand";
        break;
    case WebPage::FullBrand:
        key = "fully-branded";
        break;
    case WebPage::ProductFamily:
        key = "starwick";
        break;
    }
    return QUrl(pageAddressText(QLatin1StringView(key)));
}

// The result of openAddress is dropped here, so a page that cannot be opened shows no message,
// unlike sendReferral.
static void openPage(WindowServices& services, WebPage page) {
    services.openAddress(pageAddress(page), nullptr);
}

void openHomePage(WindowServices& services) {
    openPage(services, WebPage::Home);
}
void openHelpPage(WindowServices& services) {
    openPage(services, WebPage::Help);
}
void openDownloadPage(WindowServices& services) {
    openPage(services, WebPage::Download);
}
void openDonatePage(WindowServices& services) {
    openPage(services, WebPage::Donate);
}
void openCoBrandPage(WindowServices& services) {
    openPage(services, WebPage::CoBrand);
}
void openFullBrandPage(WindowServices& services) {
    openPage(services, WebPage::FullBrand);
}
void openProductFamilyPage(WindowServices& services) {
    openPage(services, WebPage::ProductFamily);
}

void connectWebLinks(WindowServices& services, const WebLinkControls& controls) {
    const std::pair<QAction*, WebPage> entries[] = {
        {controls.onlineHelp, WebPage::Help},     {controls.visitUs, WebPage::Home},
        {controls.update, WebPage::Download},     {controls.donate, WebPage::Donate},
        {controls.makeMoney, WebPage::FullBrand},
    };
    // The action is the context object, so each connection ends with its action. services is
    // captured by reference and must outlive every action and widget bound here.
    for (const auto& [action, page] : entries)
        QObject::connect(action, &QAction::triggered, action,
                         [&services, page = page] { openPage(services, page); });
    // The banner opens the home page and the offer opens the co-branding page, through click
    // filters rather than signals.
    onClick(controls.forumBanner, [&services] { openHomePage(services); });
    onClick(controls.coBrand, [&services] { openCoBrandPage(services); });
}

} // namespace zuduze
