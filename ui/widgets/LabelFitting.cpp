/*
 * Enlarges a label placed by hand until its text fits: a word-wrapping label gains the height its
 * width needs, any other takes its size hint's width (exactly, or only growing) and never loses
 * height. It is then pushed back inside its parent; fitLabelsToText grows every label under a
 * widget that shows text.
 */
#include "ui/widgets/LabelFitting.h"

#include <QLabel>

#include <algorithm>

namespace zuduze {

void fitLabelToText(QLabel* label, LabelFit fit) {
    QRect box = label->geometry();
    if (label->wordWrap()) {
        box.setHeight(std::max(box.height(), label->heightForWidth(box.width())));
    } else {
        const QSize hint = label->sizeHint();
        box.setWidth(fit == LabelFit::Exact ? hint.width() : std::max(box.width(), hint.width()));
        box.setHeight(std::max(box.height(), hint.height()));
    }
    if (const QWidget* container = label->parentWidget()) {
        // When the box is wider than its parent it is pinned to the left edge: a 120-pixel box at
        // left 10 in a 100-pixel parent gives min(10, -20), then max(0, -20) = 0.
        box.moveLeft(std::max(0, std::min(box.left(), container->width() - box.width())));
        box.moveTop(std::max(0, std::min(box.top(), container->height() - box.height())));
    }
    label->setGeometry(box);
}

void fitLabelsToText(QWidget* root) {
    const auto labels = root->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        // Labels showing a picture, or no text, are left as placed.
        if (label->pixmap().isNull() && !label->text().isEmpty())
            fitLabelToText(label, LabelFit::Grow);
    }
}

} // namespace zuduze
