#include "ui/widgets/WindowPlacement.h"

#include "ui/services/FixedSize.h"
#include "ui/widgets/Look.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>

#include <algorithm>

namespace zuduze {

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
