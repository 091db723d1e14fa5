// The About window: the program's name, version and a short description, with two links to the
// maker's site. Opened modally from the Help menu of the main and the sign window and created
// afresh for each opening, so it always starts as designed; OK, Enter, Esc or the close box end it.
#pragma once

#include <QDialog>

namespace Ui {
class frmAbout;
}

namespace zuduze {

class Forms;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(Forms& forms, QWidget* owner);
    ~frmAbout() override;

    Ui::frmAbout& ui() { return *ui_; }

    void cmdOK_Click();
    void lblHomePage_Click();
    void lblCoBrand_Click();

private:
    Forms& forms_;
    Ui::frmAbout* ui_;
};

} // namespace zuduze
