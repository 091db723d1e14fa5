// The pages of the maker's web site that the program opens, one opener per page. Every address
// is the maker's endpoint, "/rez.php?page=" and the page's key.
#pragma once

#include <QString>
#include <QUrl>

class QWidget;

namespace zuduze {

class WindowServices;

// Scheme and host, fixed when the program is built, such as "https://www.orvath.example".
QString MakerEndpoint();
// The host alone, for texts that name the site.
QString MakerHost();

enum class WebPage { Home, Help, Download, Donate, CoBrand, FullBrand, ProductFamily };
QUrl PageAddress(WebPage page);

void OpenHomePage(WindowServices& services);
void OpenHelpPage(WindowServices& services);
void OpenDownloadPage(WindowServices& services);
void OpenDonatePage(WindowServices& services);
void OpenCoBrandPage(WindowServices& services);
void OpenFullBrandPage(WindowServices& services);
void OpenProductFamilyPage(WindowServices& services);

} // namespace zuduze
