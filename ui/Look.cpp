#include "Look.h"

#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace zuduze {

QIcon ProgramIcon() {
    // Qt reads and decodes every picture of an icon as soon as it is added: do that once per
    // run, not again for every window that carries the icon. Never deleted: a static QIcon
    // would be destroyed after the application object, and its pictures must not be.
    static const QIcon* const icon = [] {
        auto* made = new QIcon;
        for (int size : {16, 32, 48, 64, 128, 256})
            made->addFile(QStringLiteral(":/icon/zuduze-ridavaviz-%1.png").arg(size),
                          QSize(size, size));
        return made;
    }();
    return *icon;
}

void FitLabelToText(QLabel* label, LabelFit fit) {
    QRect box = label->geometry();
    if (label->wordWrap()) {
        box.setHeight(std::max(box.height(), label->heightForWidth(box.width())));
    } else {
        const QSize hint = label->sizeHint();
        box.setWidth(fit == LabelFit::Exact ? hint.width() : std::max(box.width(), hint.width()));
        box.setHeight(std::max(box.height(), hint.height()));
    }
    if (const QWidget* container = label->parentWidget()) {
        box.moveLeft(std::max(0, std::min(box.left(), container->width() - box.width())));
        box.moveTop(std::max(0, std::min(box.top(), container->height() - box.height())));
    }
    label->setGeometry(box);
}

void FitLabelsToText(QWidget* root) {
    const auto labels = root->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->pixmap().isNull() && !label->text().isEmpty())
            FitLabelToText(label, LabelFit::Grow);
    }
}

void MakeFixedWindow(QWidget* window) {
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    if (QLayout* layout = window->layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
    else
        window->setFixedSize(window->size());
}

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    // A window not shown yet has not had its size worked out by its layout.
    if (QLayout* layout = window->layout())
        layout->activate();
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace zuduze
