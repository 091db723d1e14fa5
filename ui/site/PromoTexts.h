// The maker's advertising texts, shared by the windows that show them. Texts that name the
// maker's site take its host from the build.
#pragma once

#include <QString>
#include <array>

namespace zuduze::promo {

QString ForumBanner();      // banner across the top of the main and sign windows
QString CoBrandOffer();     // ends "Click Here for more info on co-branding."
QString FullBrandOffer();   // ends "Click here for more details."
QString ForumSlogan();      // one line, report window
QString VisitSite();        // one line naming the site, report window
QString AboutDescription(); // About window
QString AboutVisitSite();   // About window, one line naming the site
QString AboutPromotion();   // About window
std::array<QString, 4> SupportMessages(); // exit screen, one picked per run
QString ForumCheckCaption(); // exit screen check box
QString OtherPrograms();     // exit screen

} // namespace zuduze::promo
