#include "ui/widgets/Fonts.h"

#include <QApplication>
#include <QFontDatabase>

namespace zuduze {

namespace {

// Verdana, and the font Linux systems put in its place, as wide as it or a little narrower.
const QString kLaidOutFamilies[] = {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")};

} // namespace

QString interfaceFontFamily() {
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString& candidate : kLaidOutFamilies) {
            if (installed.contains(candidate))
                return candidate;
        }
        return QApplication::font().family();
    }();
    return family;
}

QFont fontFor(const FontSpec& spec) {
    QFont font(interfaceFontFamily());
    font.setPointSizeF(spec.points);
    // Every emphasis set, the plain ones too, so that none comes from the desktop's font.
    font.setBold(spec.bold);
    font.setItalic(false);
    font.setUnderline(spec.underline);
    font.setStrikeOut(false);
    return font;
}

QFont interfaceFont() {
    return fontFor(fonts::text);
}

QFont buttonFont() {
    return fontFor(fonts::strong);
}

} // namespace zuduze
