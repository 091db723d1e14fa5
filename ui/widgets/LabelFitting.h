// Labels fitted to their text where a font standing in for the one the windows were laid out
// for is wider.
#pragma once

class QLabel;
class QWidget;

namespace zuduze {

enum class LabelFit {
    Grow,  // a box drawn for its text: widen (one line) or heighten (wrapping) when too small
    Exact, // a one-line label that takes the width of its text
};

// Fits a label to its text, keeping its top-left corner, but moves it back inside its container
// rather than letting it run past the container's edge: a font standing in for the one asked
// for may be wider, and no text may be cut off.
void fitLabelToText(QLabel* label, LabelFit fit = LabelFit::Exact);

// LabelFit::Grow for every text label under `root`.
void fitLabelsToText(QWidget* root);

} // namespace zuduze
