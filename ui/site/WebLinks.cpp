#include "ui/site/WebLinks.h"

#include "ui/services/WindowServices.h"
#include "ui/widgets/Clickable.h"

#include <QAction>

#ifndef ZUDUZE_MAKER_ENDPOINT
#error "ZUDUZE_MAKER_ENDPOINT is set by the build"
#endif

namespace zuduze {

QString MakerEndpoint() { return QStringLiteral(ZUDUZE_MAKER_ENDPOINT); }

QString MakerHost() { return QUrl(MakerEndpoint()).host(); }

QString PageAddressText(QLatin1StringView key) {
    return MakerEndpoint() + QStringLiteral("/rez.php?page=") + key;
}

QUrl PageAddress(WebPage page) {
    const char* key = "";
    switch (page) {
    case WebPage::Home: key = "home-page"; break;
    case WebPage::Help: key = "help-web-page"; break;
    case WebPage::Download: key = "download-web-page"; break;
    case WebPage::Donate: key = "donate"; break;
    case WebPage::CoBrand: key = "co-brand"; break;
    case WebPage::FullBrand: key = "fully-branded"; break;
    case WebPage::ProductFamily: key = "starwick"; break;
    }
    return QUrl(PageAddressText(QLatin1StringView(key)));
}

static void Open(WindowServices& services, WebPage page) {
    services.OpenAddress(PageAddress(page), nullptr);
}

void OpenHomePage(WindowServices& services) { Open(services, WebPage::Home); }
void OpenHelpPage(WindowServices& services) { Open(services, WebPage::Help); }
void OpenDownloadPage(WindowServices& services) { Open(services, WebPage::Download); }
void OpenDonatePage(WindowServices& services) { Open(services, WebPage::Donate); }
void OpenCoBrandPage(WindowServices& services) { Open(services, WebPage::CoBrand); }
void OpenFullBrandPage(WindowServices& services) { Open(services, WebPage::FullBrand); }
void OpenProductFamilyPage(WindowServices& services) { Open(services, WebPage::ProductFamily); }

void ConnectWebLinks(WindowServices& services, const WebLinkControls& controls) {
    const std::pair<QAction*, WebPage> entries[] = {
        {controls.onlineHelp, WebPage::Help},   {controls.visitUs, WebPage::Home},
        {controls.update, WebPage::Download},   {controls.donate, WebPage::Donate},
        {controls.makeMoney, WebPage::FullBrand},
    };
    for (const auto& [action, page] : entries)
        QObject::connect(action, &QAction::triggered, action,
                         [&services, page = page] { Open(services, page); });
    OnClick(controls.forumBanner, [&services] { OpenHomePage(services); });
    OnClick(controls.coBrand, [&services] { OpenCoBrandPage(services); });
}

} // namespace zuduze
