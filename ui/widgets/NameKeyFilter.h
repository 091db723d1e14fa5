// Passes every character typed into a name box through the core's key filter: letters go in as
// capitals, Backspace, Enter and space act as usual, anything else is refused with a message and
// neither inserted nor allowed to trigger the box's own binding (Ctrl+V pastes nothing, Ctrl+
// Backspace deletes no word). Alt with a key that is no shortcut, and AltGr, type characters
// like any other key. Keys that type no character (arrows, Home, Delete, Tab...) pass untouched.
#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QLineEdit;

namespace zuduze {

class NameKeyFilter : public QObject {
public:
    // `onRefused` runs once for every refused key press or input-method commit.
    NameKeyFilter(std::function<void(QLineEdit*)> onRefused, QObject* parent);

    void watch(QLineEdit* box);

    // The character code a key press types: 1..26 for Ctrl+letter, 8, 13, 27 for Backspace,
    // Enter and Escape, 127 for Backspace with Ctrl or Alt, the 8-bit code of a printable
    // character, 256 for a character beyond Latin-1 (always refused), and -1 when the key types no
    // character.
    static int typedCode(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QLineEdit*)> onRefused_;
    bool resending_ = false;
};

} // namespace zuduze
