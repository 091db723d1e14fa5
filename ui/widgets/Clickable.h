// Click handling for labels and other widgets that have no click signal of their own.
#pragma once

#include <functional>

class QWidget;

namespace zuduze {

// Runs `action` when the left mouse button is pressed and released over `widget`.
void onClick(QWidget* widget, std::function<void()> action);

} // namespace zuduze
