#include "ui/widgets/NameKeyFilter.h"

#include "core/BirthDetails.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace zuduze {

namespace {

constexpr int kNoCharacter = -1;
constexpr int kBeyondLatin1 = 256;

int CodeOf(QChar c) {
    return c.unicode() > 0xFF ? kBeyondLatin1 : c.unicode();
}

// Filters a run of typed text; returns what goes in and whether anything was refused.
QString filterText(const QString& text, bool& refused) {
    QString kept;
    for (QChar c : text) {
        const FilteredKey result = filterNameKey(CodeOf(c));
        if (result.refused)
            refused = true;
        else if (result.code != 8 && result.code != 13)
            kept += QChar(result.code);
    }
    return kept;
}

} // namespace

NameKeyFilter::NameKeyFilter(std::function<void(QLineEdit*)> onRefused, QObject* parent)
    : QObject(parent), onRefused_(std::move(onRefused)) {}

void NameKeyFilter::watch(QLineEdit* box) {
    box->installEventFilter(this);
}

int NameKeyFilter::typedCode(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers();
    const int key = event.key();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    switch (key) {
    case Qt::Key_Backspace:
        // With Ctrl or Alt it deletes a word or undoes; typed, it is the character DEL.
        return ctrl || alt ? 0x7F : 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return kNoCharacter;
    default:
        break;
    }
    // Ctrl with Alt is AltGr on Windows keyboards, which types characters such as @ and the
    // euro sign; Alt alone types its character too once no shortcut took the key.
    if (ctrl && !alt) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return key - Qt::Key_A + 1;
        return kNoCharacter;
    }
    const QString text = event.text();
    if (text.isEmpty())
        return kNoCharacter;
    const QChar c = text.front();
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) // control text of keys handled above
        return kNoCharacter;
    return CodeOf(c);
}

bool NameKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || resending_)
        return QObject::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Claim every character key so that it comes to us as a key press, before the box's
        // own bindings or a window shortcut can act on it; with Alt, the window's shortcuts
        // (button and menu accelerators) come first.
        auto* key = static_cast<QKeyEvent*>(event);
        if (!(key->modifiers() & Qt::AltModifier) && typedCode(*key) != kNoCharacter) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const int code = typedCode(*key);
        if (code == kNoCharacter)
            break;
        if (key->text().size() > 1) { // several characters in one press, as some layouts send
            bool refused = false;
            box->insert(filterText(key->text(), refused));
            if (refused)
                onRefused_(box);
            return true;
        }
        const FilteredKey result = filterNameKey(code);
        if (result.refused) {
            onRefused_(box);
            return true;
        }
        if (result.code != code) { // a small letter goes in as its capital
            box->insert(QString(QChar(result.code)));
            return true;
        }
        break;
    }
    case QEvent::InputMethod: {
        auto* im = static_cast<QInputMethodEvent*>(event);
        if (im->commitString().isEmpty())
            break;
        bool refused = false;
        const QString kept = filterText(im->commitString(), refused);
        if (kept != im->commitString()) {
            QInputMethodEvent filtered(im->preeditString(), im->attributes());
            filtered.setCommitString(kept, im->replacementStart(), im->replacementLength());
            resending_ = true;
            QCoreApplication::sendEvent(box, &filtered);
            resending_ = false;
            if (refused)
                onRefused_(box);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zuduze
