/*
 * Supplies the advertising texts as free functions, each looked up through
 * QCoreApplication::translate in the "zuduze::promo" context at every call, so a text follows
 * whatever translator is installed when it is asked for. Texts that name the site put makerHost()
 * into their %1 only after translation, so the host never appears in the source text that
 * translators see.
 */
#include "ui/site/PromoTexts.h"

#include "ui/site/WebLinks.h"

#include <QCoreApplication>

namespace zuduze::promo {

// The source text is also the translation key, so any change to its wording drops its existing
// translations. A translation that leaves out %1 drops the host from the banner.
QString forumBanner() {
    return QCoreApplication::translate(
               "zuduze::promo",
               "The Orvath Forum, where curious minds meet to talk about all things "
               "mystic. Come and join us at %1 today.")
        .arg(makerHost());
}

// Its "Click Here" keeps its capital H, unlike fullBrandOffer's "Click here"; making the two match
// would change one key and lose that text's translations.
QString coBrandOffer() {
    return QCoreApplication::translate(
        "zuduze::promo", "Do you run a web site? Put this program on it under your own brand, "
                         "with your name and logo, and give your visitors a reason to come "
                         "back. Click Here for more info on co-branding.");
}

QString fullBrandOffer() {
    return QCoreApplication::translate(
        "zuduze::promo", "Looking for a business you can run from home? Get a fully branded "
                         "copy of this program. Offer it on your own web site under your name. "
                         "Click here for more details.");
}

QString forumSlogan() {
    return QCoreApplication::translate("zuduze::promo", "Orvath Forum - where mystic minds meet");
}

// Fills %1 with the host alone, without scheme or path, as makerHost takes it from the endpoint.
QString visitSite() {
    return QCoreApplication::translate("zuduze::promo", "Visit our web site at %1")
        .arg(makerHost());
}

// Has no placeholder, so the site goes unnamed here; aboutVisitSite gives the line that names it.
QString aboutDescription() {
    return QCoreApplication::translate(
        "zuduze::promo",
        "Orvath Zuduze Ridavaviz is an astrology program rooted in the Zuduze or Druid "
        "tradition. From your date of birth it finds your Zuduze zodiac sign, also known as "
        "your tree sign. The Zuduze calendar follows the cycle of the Moon and divides the year "
        "into thirteen lunar months. Each tree sign corresponds to a tree, to a letter of the "
        "ancient Ogham alphabet and to a Zuduze god. This program is brought to you by Orvath.");
}

QString aboutVisitSite() {
    return QCoreApplication::translate("zuduze::promo", "Click here to visit %1").arg(makerHost());
}

QString aboutPromotion() {
    return QCoreApplication::translate(
        "zuduze::promo", "Looking for a home business opportunity? Start your own Internet "
                         "business today. Get a fully branded copy of this program for your "
                         "site.");
}

// All four texts are translated at each call, in this fixed order; a caller that picks one by
// index must keep the index below 4.
std::array<QString, 4> supportMessages() {
    return {
        QCoreApplication::translate(
            "zuduze::promo",
            "Programs like this one can only be made and kept up with your support. "
            "The best way to support us is to visit the Orvath Forum and become part "
            "of our friendly community."),
        QCoreApplication::translate(
            "zuduze::promo",
            "Please visit the Orvath Forum regularly and join in the discussions "
            "whenever you can. Without regular visits from users like you, we simply "
            "cannot keep these programs going."),
        QCoreApplication::translate(
            "zuduze::promo",
            "The Orvath Forum is a free online place to discuss everything mystic, "
            "from tree signs to tarot. Please visit it regularly; your visits help us "
            "develop and keep up this program."),
        QCoreApplication::translate(
            "zuduze::promo",
            "The Orvath Forum needs your help. Drop by often, share your thoughts and "
            "take part in the discussions, so that we can go on making more programs "
            "like this one for you."),
    };
}

// As with the other texts that name the site, arg runs after translate, so each translation must
// keep %1 for the caption to name the host.
QString forumCheckCaption() {
    return QCoreApplication::translate("zuduze::promo",
                                       "Click here to visit the Orvath Forum now at %1")
        .arg(makerHost());
}

QString otherPrograms() {
    return QCoreApplication::translate(
        "zuduze::promo",
        "We hope you have enjoyed Orvath Zuduze Ridavaviz. If you did, there is much more "
        "waiting for you in Starwick, our family of programs. Starwick covers astrology, psychic "
        "matters, tarot, numerology and the occult, and every program in it is simple to use, "
        "fun to explore and informative. Try a tarot spread, look into the numbers in your "
        "name, or discover what the stars and the trees have to say about you. Give them a try, "
        "and if you like what you find, please tell your friends and family about Starwick so "
        "that they can enjoy it too. Thank you for your support and for spreading the word.");
}

} // namespace zuduze::promo
