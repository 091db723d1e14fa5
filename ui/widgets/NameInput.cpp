#include "ui/widgets/NameInput.h"

#include "core/BirthDetails.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <utility>

namespace zuduze {

namespace {

constexpr int kNoCharacter = -1;
constexpr int kBeyondLatin1 = 256;

int codeOf(QChar c) {
    return c.unicode() > 0xFF ? kBeyondLatin1 : c.unicode();
}

QString onlyAlphabetMessage() {
    return QCoreApplication::translate("BirthDetails", kOnlyAlphabetMessage);
}

// The character code a key press types: 1..26 for Ctrl+letter, 8, 13, 27 for Backspace, Enter
// and Escape, 127 for Backspace with Ctrl or Alt, the 8-bit code of a printable character, 256
// for a character beyond Latin-1, and kNoCharacter when the key types no character.
int typedCode(const QKeyEvent& event) {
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
    return codeOf(c);
}

bool isControlCode(int code) {
    return (code >= 0 && code < 0x20) || code == 0x7F;
}

// Watches one name box: refuses the keys that type control characters, and tells the person of
// every insertion the box's validator refused.
class NameBoxGuard final : public QObject {
public:
    NameBoxGuard(QLineEdit* box, std::function<void(const QString&)> tell)
        : QObject(box), box_(box), tell_(std::move(tell)), kept_(box->text()) {
        box->setValidator(new NameValidator(box));
        // One more than a name holds: Qt cuts an insertion short at the box's limit, and the
        // validator refuses what it cut as too long, instead of keeping its beginning.
        box->setMaxLength(NameValidator::kLongestName + 1);
        connect(box, &QLineEdit::inputRejected, this, &NameBoxGuard::rejected);
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (box_->hasAcceptableInput())
                kept_ = box_->text();
        });
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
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
            return false;
        }
        case QEvent::KeyPress: {
            const int code = typedCode(*static_cast<QKeyEvent*>(event));
            if (isControlCode(code) && filterNameKey(code).refused) {
                tell_(onlyAlphabetMessage());
                return true;
            }
            return deliver(event);
        }
        case QEvent::InputMethod:
        case QEvent::Drop:
        case QEvent::MouseButtonRelease: // a middle click pastes the primary selection
            return deliver(event);
        default:
            return false;
        }
    }

private:
    // Hands an event that may insert text to the box, as Qt would right after this filter (the
    // box's first, so the last to run), so that a refusal is told as soon as the box is done.
    bool deliver(QEvent* event) {
        ++delivering_;
        const bool done = static_cast<QObject*>(box_)->event(event);
        --delivering_;
        if (delivering_ == 0)
            report();
        return done;
    }

    // Qt tells of a refusal while the refused text is still in the box, and puts the text back
    // only after; an insertion cut short at the box's limit is told twice.
    void rejected() {
        if (refusal_.isEmpty()) {
            refusal_ = NameValidator::refusal(box_->text());
            if (refusal_.isEmpty())
                refusal_ = onlyAlphabetMessage();
        }
        if (delivering_ == 0) // not from an event: text set by an assistive tool
            QTimer::singleShot(0, this, &NameBoxGuard::report);
    }

    void report() {
        // Setting the whole text, as an assistive tool does, leaves a refused text in the box.
        if (!box_->hasAcceptableInput())
            box_->setText(kept_);
        if (!refusal_.isEmpty())
            tell_(std::exchange(refusal_, QString()));
    }

    QLineEdit* const box_;
    const std::function<void(const QString&)> tell_;
    QString kept_;       // the box's last text that kept to the rule
    QString refusal_;    // the message of a refused insertion, until it is told
    int delivering_ = 0; // events being handed to the box
};

} // namespace

QValidator::State NameValidator::validate(QString& input, int&) const {
    if (input.size() > kLongestName)
        return Invalid;
    for (QChar& c : input) {
        const int kept = nameCharacter(codeOf(c));
        if (kept == 0)
            return Invalid;
        c = QChar(kept);
    }
    return Acceptable;
}

QString NameValidator::refusal(const QString& text) {
    for (QChar c : text) {
        if (nameCharacter(codeOf(c)) == 0)
            return onlyAlphabetMessage();
    }
    if (text.size() > kLongestName)
        return QCoreApplication::translate("NameInput",
                                           "Please Enter A Name Of At Most %1 Characters")
            .arg(kLongestName);
    return {};
}

void keepToNameRule(QLineEdit* box, std::function<void(const QString& message)> tell) {
    new NameBoxGuard(box, std::move(tell));
}

} // namespace zuduze
