#include "ui/widgets/ProgramIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace zuduze {

namespace {

constexpr int kIconSides[] = {16, 32, 48, 64, 128, 256};
constexpr int kLargestSide = kIconSides[std::size(kIconSides) - 1];
// The largest picture a title bar or task switcher shows at a scale of 1.
constexpr int kSwitcherSide = 64;

// The program icon, reading each of its pictures only when a size is first asked for. Qt's own
// icons decode every picture as it is added; a window system that takes no window icons
// (Wayland, the offscreen platform) then pays for six decoded pictures it never shows, and one
// that takes them all (X11) still reads each once here.
class ProgramIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QSize wanted = actualSize(size, mode, state);
        if (wanted.isEmpty())
            return {};
        QPixmap picture = pictureFor(wanted.width());
        if (picture.size() != wanted)
            picture = picture.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        const QSize shown = picture.deviceIndependentSize().toSize();
        painter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, shown, rect),
                            picture);
    }

    // A square as large as fits, never larger than the largest picture.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min({size.width(), size.height(), kLargestSide});
        return side > 0 ? QSize(side, side) : QSize();
    }

    // The sizes a window system that takes several (X11) is offered: up to what its task
    // switcher shows at the screens' scale. Each costs a conversion before the first frame, so
    // the large pictures are left out where no screen is dense enough to need them; any size
    // is still drawn when asked for.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        qreal scale = 1;
        const auto screens = QGuiApplication::screens();
        for (const QScreen* screen : screens)
            scale = std::max(scale, screen->devicePixelRatio());
        const int largest =
            std::max(kSwitcherSide, static_cast<int>(std::ceil(kSwitcherSide * scale)));
        QList<QSize> sizes;
        for (int side : kIconSides) {
            sizes.append(QSize(side, side));
            if (side >= largest)
                break;
        }
        return sizes;
    }

    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("ProgramIconEngine"); }

private:
    // The smallest picture at least `side` pixels wide, read on first use.
    const QPixmap& pictureFor(int side) {
        std::size_t index = 0;
        while (index + 1 < std::size(kIconSides) && kIconSides[index] < side)
            ++index;
        QPixmap& picture = pictures_[index];
        if (picture.isNull()) {
            // Named format: Qt's built-in PNG reader, without loading every image plug-in to
            // guess what the file is.
            QImageReader reader(
                QStringLiteral(":/icon/zuduze-ridavaviz-%1.png").arg(kIconSides[index]), "png");
            picture = QPixmap::fromImage(reader.read());
        }
        return picture;
    }

    QPixmap pictures_[std::size(kIconSides)];
};

} // namespace

QIcon programIcon() {
    // One engine for the run, so that a picture once read serves every window. Never deleted:
    // a static QIcon would be destroyed after the application object, and its pictures must not.
    static const QIcon* const icon = new QIcon(new ProgramIconEngine);
    return *icon;
}

} // namespace zuduze
