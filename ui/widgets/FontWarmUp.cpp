#include "ui/widgets/FontWarmUp.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>

namespace zuduze {

namespace {

void warmUpFont(const QFont& font) {
    QString letters;
    for (char16_t c = u' '; c <= u'~'; ++c)
        letters.append(QChar(c));
    // Opaque, as a window is, so that Qt keeps the letters in the form a window draws them in.
    QImage scratch(1200, 24, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    QPainter painter(&scratch);
    painter.setFont(font);
    // Qt keeps a letter drawn at each quarter of a pixel apart.
    for (const qreal quarter : {0.0, 0.25, 0.5, 0.75})
        painter.drawText(QPointF(2 + quarter, 18), letters);
}

} // namespace

void warmUpFonts(QList<QFont> fonts) {
    if (fonts.isEmpty())
        return;
    warmUpFont(fonts.takeFirst());
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [fonts = std::move(fonts)] { warmUpFonts(fonts); });
}

} // namespace zuduze
