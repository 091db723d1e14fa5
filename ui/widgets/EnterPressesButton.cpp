#include "ui/widgets/EnterPressesButton.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace zuduze {
namespace {

class EnterFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return QObject::eventFilter(watched, event);
        // Taken here also where a dialog would press its default button instead, so that Enter
        // presses exactly the button that has the focus, once.
        if (!key->isAutoRepeat())
            static_cast<QPushButton*>(watched)->animateClick();
        return true;
    }
};

} // namespace

void pressFocusedButtonOnEnter(QWidget* window) {
    auto* filter = new EnterFilter(window);
    for (QPushButton* button : window->findChildren<QPushButton*>())
        button->installEventFilter(filter);
}

} // namespace zuduze
