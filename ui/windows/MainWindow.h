// The main window: the user types a name, picks a date of birth and asks for the sign. A request
// runs the core's check and calendar, fills the sign window and swaps the two windows.
#pragma once

#include <QMainWindow>

namespace Ui {
class frmMain;
}

namespace zuduze {

class Forms;
struct BirthDetails;
struct SignRecord;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(Forms& forms);
    ~frmMain() override;

    Ui::frmMain& ui() { return *ui_; }

    BirthDetails ReadBirthDetails() const;

    void Command1_Click();
    // Brings one of the two overlapping brand labels to the front for this run.
    void BrandLabelDraw();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void ShowSign(const SignRecord& record);

    Forms& forms_;
    Ui::frmMain* ui_;
};

} // namespace zuduze
