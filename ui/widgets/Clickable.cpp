/*
 * Turns a press and release of the left button inside a widget into a call, through an event
 * filter that the widget owns.
 */
#include "ui/widgets/Clickable.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace zuduze {
namespace {

class ClickFilter : public QObject {
public:
    ClickFilter(std::function<void()> action, QWidget* widget)
        : QObject(widget), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::MouseButtonPress) {
            pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // A press of any other button clears pressed_, and the release must land inside the
            // widget's own rectangle, so dragging out before releasing cancels the click.
            const bool click = pressed_ && mouse->button() == Qt::LeftButton &&
                               widget->rect().contains(mouse->position().toPoint());
            pressed_ = false;
            if (click)
                action_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
    bool pressed_ = false;
};

} // namespace

// Parented to the widget, the filter is deleted with it; calling this twice installs two filters
// and runs both actions.
void onClick(QWidget* widget, std::function<void()> action) {
    widget->installEventFilter(new ClickFilter(std::move(action), widget));
}

} // namespace zuduze
