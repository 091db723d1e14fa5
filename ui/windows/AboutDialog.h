// The About window: the program's name, version and a short description, with two links to the
// maker's site. Opened modally from the Help menu of the main and the sign window and created
// afresh for each opening, so it always starts as designed; OK, Enter, Esc or the close box end it.
#pragma once

#include <QDialog>

namespace Ui {
class AboutDialog;
}

namespace zuduze {

class Forms;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(Forms& forms, QWidget* owner);
    ~AboutDialog() override;

    Ui::AboutDialog& ui() { return *ui_; }

    void openHomePage();
    void openFullBrandPage();

private:
    Forms& forms_;
    Ui::AboutDialog* ui_;
};

} // namespace zuduze
