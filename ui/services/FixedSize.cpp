#include "ui/services/FixedSize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace zuduze {

namespace {

constexpr Qt::WindowStates kLargeStates = Qt::WindowMaximized | Qt::WindowFullScreen;

class FixedSizeHold final : public QObject {
public:
    explicit FixedSizeHold(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
        watchHandle();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_)
            return false;
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::WinIdChange:
            watchHandle();
            break;
        case QEvent::WindowStateChange:
            // The window system's answer: undo a large state once it is in place, and give the
            // window its bounds back once it is normal again.
            if (window_->windowState() & kLargeStates)
                QTimer::singleShot(0, window_, [window = window_] {
                    window->setWindowState(window->windowState() & ~kLargeStates);
                });
            else if (QWindow* handle = window_->windowHandle())
                handle->setMaximumSize(window_->maximumSize());
            break;
        default:
            break;
        }
        return false;
    }

private:
    void watchHandle() {
        QWindow* handle = window_->windowHandle();
        if (!handle || handle == handle_)
            return;
        handle_ = handle;
        connect(handle, &QWindow::windowStateChanged, this, &FixedSizeHold::stateRequested);
    }

    // Told as a request goes out, before the window system answers. A Wayland compositor that
    // grants a maximised state requires the window to take exactly the size it gives, and ends
    // the connection otherwise: the window may grow for the moment it takes to undo it.
    void stateRequested(Qt::WindowState state) {
        if (state == Qt::WindowMaximized && handle_ &&
            QGuiApplication::platformName() == QLatin1String("wayland"))
            handle_->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    QWidget* window_;
    QPointer<QWindow> handle_;
};

} // namespace

void holdFixedSize(QWidget* window) {
    new FixedSizeHold(window);
}

} // namespace zuduze
