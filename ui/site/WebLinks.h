// The pages of the maker's web site that the program opens, one opener per page. Every address
// is the maker's endpoint, "/rez.php?page=" and the page's key.
#pragma once

#include <QString>
#include <QUrl>

class QAction;
class QWidget;

namespace zuduze {

class WindowServices;

// Scheme and host, fixed when the program is built, such as "https://www.orvath.example".
QString MakerEndpoint();
// The host alone, for texts that name the site.
QString MakerHost();

// The address of the page with `key`, as text, for callers that add a query of their own.
QString PageAddressText(QLatin1StringView key);

enum class WebPage { Home, Help, Download, Donate, CoBrand, FullBrand, ProductFamily };
QUrl PageAddress(WebPage page);

void OpenHomePage(WindowServices& services);
void OpenHelpPage(WindowServices& services);
void OpenDownloadPage(WindowServices& services);
void OpenDonatePage(WindowServices& services);
void OpenCoBrandPage(WindowServices& services);
void OpenFullBrandPage(WindowServices& services);
void OpenProductFamilyPage(WindowServices& services);

// The web entries that the main and the sign window share.
struct WebLinkControls {
    QAction* onlineHelp;  // Help > Online Help
    QAction* visitUs;     // Help > Visit Us Online
    QAction* update;      // Help > Check for Software Update
    QAction* donate;      // the Donate command
    QAction* makeMoney;   // the Make Money Online command
    QWidget* forumBanner; // the banner across the top
    QWidget* coBrand;     // the co-branding offer
};
void ConnectWebLinks(WindowServices& services, const WebLinkControls& controls);

} // namespace zuduze
