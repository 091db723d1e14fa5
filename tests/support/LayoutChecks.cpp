#include "tests/support/LayoutChecks.h"

#include <QLabel>

namespace zuduze::test {

QStringList LabelsCutOff(const QWidget& root) {
    QStringList cut;
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(&root))
            continue;
        const bool inside = label->parentWidget()->rect().contains(label->geometry());
        const bool whole = label->wordWrap()
                               ? label->height() >= label->heightForWidth(label->width())
                               : label->width() >= label->sizeHint().width();
        if (!inside || !whole)
            cut.append(label->objectName() + ": " + label->text().left(30));
    }
    return cut;
}

} // namespace zuduze::test
