// The About window: the program's name, version and a short description, with two links to the
// maker's site. Opened modally from the Help menu of the main and the sign window and created
// afresh for each opening, so it always starts as designed; OK, Enter, Esc or the close box end it.
#pragma once

#include <QDialog>

namespace Ui {
class AboutDialog;
}

namespace zuduze {

class WindowServices;

class AboutDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutDialog)
public:
    AboutDialog(WindowServices& services, QWidget* owner);
    ~AboutDialog() override;

private:
    void applyLook();

    Ui::AboutDialog* ui_;
};

} // namespace zuduze
