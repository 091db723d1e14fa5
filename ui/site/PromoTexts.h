// The maker's advertising texts, shared by the windows that show them. Texts that name the
// maker's site take its host from the build.
#pragma once

#include <QString>
#include <array>

namespace zuduze::promo {

QString forumBanner();                    // banner across the top of the main and sign windows
QString coBrandOffer();                   // ends "Click Here for more info on co-branding."
QString fullBrandOffer();                 // ends "Click here for more details."
QString forumSlogan();                    // one line, report window
QString visitSite();                      // one line naming the site, report window
QString aboutDescription();               // About window
QString aboutVisitSite();                 // About window, one line naming the site
QString aboutPromotion();                 // About window
std::array<QString, 4> supportMessages(); // exit screen, one picked per run
QString forumCheckCaption();              // exit screen check box
QString otherPrograms();                  // exit screen

} // namespace zuduze::promo
