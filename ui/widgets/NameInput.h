// Holds a name box to the one rule of the characters a name may hold (core's nameCharacter),
// whatever way the text comes in: typed keys, Shift+Insert and the context menu's Paste, a middle
// click on the primary selection, a drop, an input method, an assistive tool. The box's validator
// turns small letters into capitals and refuses the whole of an insertion that holds any other
// character, or that would make the name longer than a name may be, so no half-pasted name
// appears; the person is told once per refused insertion, after the box has put its text back.
// Keys that type a control character (Ctrl+letter, Escape, Ctrl+Backspace) bring no text for the
// validator to see: a key filter refuses them before the box's own binding can act, so Ctrl+V
// pastes nothing and Ctrl+Backspace deletes no word. Alt with a key that is no shortcut, and
// AltGr, type characters like any other key; keys that type no character (arrows, Home, Delete,
// Tab...) pass untouched.
#pragma once

#include <QString>
#include <QValidator>
#include <functional>

class QLineEdit;

namespace zuduze {

class NameValidator final : public QValidator {
public:
    using QValidator::QValidator;

    // As many characters as a line edit holds by default; a longer insertion is refused whole
    // rather than cut short.
    static constexpr int kLongestName = 32767;

    State validate(QString& input, int& pos) const override;

    // What the person is told when `text` is refused; empty when the rule takes it.
    static QString refusal(const QString& text);
};

// Installs the rule on `box`; `tell` shows the person a refusal's message. Call it before anything
// else filters the box's events.
void keepToNameRule(QLineEdit* box, std::function<void(const QString& message)> tell);

} // namespace zuduze
