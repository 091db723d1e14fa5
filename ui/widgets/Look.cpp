#include "ui/widgets/Look.h"

#include "ui/services/FixedSize.h"
#include "ui/widgets/FlatStyle.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIconEngine>
#include <QImageReader>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>
#include <QWindow>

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

bool interfaceFontFitsLayout() {
    return std::find(std::begin(kLaidOutFamilies), std::end(kLaidOutFamilies),
                     interfaceFontFamily()) != std::end(kLaidOutFamilies);
}

namespace {

// A label's size hint. A one-line label whose text can be selected keeps that text in a text
// document, and its own hint lays the document out twice; this is the same size, the natural
// width and the height of the text's one line, from a single layout.
QSize oneLineSizeHint(const QLabel* label) {
    // As the size hint does: polishing may still set the font.
    label->ensurePolished();
    const bool plain = label->textFormat() == Qt::PlainText ||
                       (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
    if (!plain || label->textInteractionFlags() == Qt::NoTextInteraction || label->margin() != 0 ||
        label->indent() > 0 || label->text().contains(QLatin1Char('\n')))
        return label->sizeHint();
    QTextLayout layout(label->text(), label->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QMargins margins = label->contentsMargins();
    return QSize(static_cast<int>(std::ceil(line.naturalTextWidth())) + margins.left() +
                     margins.right(),
                 static_cast<int>(std::ceil(line.height())) + margins.top() + margins.bottom());
}

} // namespace

void fitLabelToText(QLabel* label, LabelFit fit) {
    QRect box = label->geometry();
    if (label->wordWrap()) {
        box.setHeight(std::max(box.height(), label->heightForWidth(box.width())));
    } else {
        const QSize hint = oneLineSizeHint(label);
        box.setWidth(fit == LabelFit::Exact ? hint.width() : std::max(box.width(), hint.width()));
        box.setHeight(std::max(box.height(), hint.height()));
    }
    if (const QWidget* container = label->parentWidget()) {
        box.moveLeft(std::max(0, std::min(box.left(), container->width() - box.width())));
        box.moveTop(std::max(0, std::min(box.top(), container->height() - box.height())));
    }
    label->setGeometry(box);
}

void fitLabelsToText(QWidget* root) {
    const auto labels = root->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->pixmap().isNull() && !label->text().isEmpty())
            fitLabelToText(label, LabelFit::Grow);
    }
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

void prepareFlatWindow(QWidget* window, const QColor& background) {
    window->setFont(interfaceFont());
    setColours(window, {{QPalette::Window, background}});
    FlatStyle::applyTo(window);
}

QFont buttonFont() {
    return fontFor(fonts::strong);
}

void setFlatButtonLook(QPushButton* button) {
    button->setFont(buttonFont());
    setColours(button, {{QPalette::Button, colours::buttonFace},
                        {QPalette::ButtonText, colours::black},
                        {QPalette::Light, colours::buttonHover},
                        {QPalette::Dark, colours::buttonPressed},
                        {QPalette::Shadow, colours::buttonBorder}});
}

void setTextBoxLook(QAbstractScrollArea* box) {
    box->setFrameShape(QFrame::StyledPanel);
    setColours(box, {{QPalette::Base, colours::khaki},
                     {QPalette::Text, colours::black},
                     {QPalette::Link, colours::link},
                     {QPalette::LinkVisited, colours::link},
                     {QPalette::Mid, colours::frame},
                     {QPalette::Highlight, colours::purple},
                     {QPalette::HighlightedText, colours::white}});
    // Its scroll bar keeps the desktop's colours, every one of them: the window's would tint its
    // outlines.
    keepDesktopLook(box->verticalScrollBar());
}

void setColours(QWidget* widget,
                std::initializer_list<std::pair<QPalette::ColorRole, QColor>> roles,
                bool fillBackground) {
    QPalette palette = widget->palette();
    for (const auto& [role, color] : roles)
        palette.setColor(role, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(fillBackground);
}

namespace {

// Every role of the desktop's palette set, so that none comes from the window.
QPalette desktopPalette(const QWidget* widget) {
    QPalette desktop = QApplication::palette(widget);
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colorRole = static_cast<QPalette::ColorRole>(role);
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            desktop.setColor(group, colorRole, desktop.color(group, colorRole));
    }
    return desktop;
}

} // namespace

void keepDesktopLook(QWidget* widget) {
    widget->setFont(QApplication::font(widget));
    widget->setPalette(desktopPalette(widget));
}

void keepDesktopColours(QWidget* widget, const FontSpec& spec) {
    widget->setFont(fontFor(spec));
    widget->setPalette(desktopPalette(widget));
    FlatStyle::drawDesktopWay(widget);
}

void makeFixedWindow(QWidget* window) {
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    if (QLayout* layout = window->layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
    else
        window->setFixedSize(window->size());
    holdFixedSize(window);
}

namespace {

// The frame a window manager draws around a window it has not shown yet: a title bar and thin
// borders, on the large side.
constexpr QMargins kLikelyFrame(8, 32, 8, 8);

// The frame around `window`: its own once it has been shown, else that of another window of the
// program on the screen, else a likely one.
QMargins frameMargins(const QWidget* window) {
    const auto shownFrame = [](const QWidget* shown) {
        return shown->isVisible() && shown->windowHandle() ? shown->windowHandle()->frameMargins()
                                                           : QMargins();
    };
    if (const QMargins own = shownFrame(window); !own.isNull())
        return own;
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget* other : windows) {
        if (const QMargins margins = shownFrame(other); !margins.isNull())
            return margins;
    }
    return kLikelyFrame;
}

} // namespace

void centreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    // A window not shown yet has not had its size worked out by its layout.
    if (QLayout* layout = window->layout())
        layout->activate();
    QRect frame = window->frameGeometry();
    // Not shown yet, a window has no frame: the one it is likely to get is centred with it.
    if (frame == window->geometry())
        frame = frame.marginsAdded(frameMargins(window));
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void fitOnScreen(QWidget* window, QWidget* contents) {
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    if (QLayout* layout = window->layout())
        layout->activate();
    const QSize available =
        screen->availableGeometry().size().shrunkBy(frameMargins(window)).expandedTo({0, 0});
    const QSize whole = window->size();
    if (whole.width() <= available.width() && whole.height() <= available.height())
        return;

    // The space the contents may take: the window's less what lies outside them (a menu bar).
    const QSize inner = contents->size();
    const QSize room = (available - (whole - inner)).expandedTo({0, 0});
    auto* area = new QScrollArea;
    area->setObjectName(QStringLiteral("contentsScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    // The scroll bars keep the desktop's look, as the text boxes' do.
    keepDesktopLook(area->horizontalScrollBar());
    keepDesktopLook(area->verticalScrollBar());
    const int bar =
        area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area->verticalScrollBar());
    // A scroll bar one way takes room the other way, and may make a second one needed.
    bool across = inner.width() > room.width();
    bool down = inner.height() > room.height();
    across = across || (down && inner.width() + bar > room.width());
    down = down || (across && inner.height() + bar > room.height());
    const QSize shown(std::min(inner.width() + (down ? bar : 0), room.width()),
                      std::min(inner.height() + (across ? bar : 0), room.height()));

    if (auto* mainWindow = qobject_cast<QMainWindow*>(window)) {
        mainWindow->takeCentralWidget();
        area->setWidget(contents);
        mainWindow->setCentralWidget(area);
    } else {
        area->setParent(window);
        area->move(contents->pos());
        area->setWidget(contents);
        area->show();
        window->setFixedSize(whole - (inner - shown));
    }
    area->setFixedSize(shown);
    if (QLayout* layout = window->layout())
        layout->activate();
}

} // namespace zuduze
