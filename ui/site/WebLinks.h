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
QString makerEndpoint();
// The host alone, for texts that name the site.
QString makerHost();

// The address of the page with `key`, as text, for callers that add a query of their own.
QString pageAddressText(QLatin1StringView key);

enum class WebPage { Home, Help, Download, Donate, CoBrand, FullBrand, ProductFamily };
QUrl pageAddress(WebPage page);

void openHomePage(WindowServices& services);
void openHelpPage(WindowServices& services);
void openDownloadPage(WindowServices& services);
void openDonatePage(WindowServices& services);
void openCoBrandPage(WindowServices& services);
void openFullBrandPage(WindowServices& services);
void openProductFamilyPage(WindowServices& services);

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
void connectWebLinks(WindowServices& services, const WebLinkControls& controls);

} // namespace zuduze
