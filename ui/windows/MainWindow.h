// The main window: the user types a name, picks a date of birth and asks for the sign. A request
// runs the core's check and calendar, fills the sign window and swaps the two windows.
#pragma once

#include <QMainWindow>

namespace Ui {
class MainWindow;
}

namespace zuduze {

class Forms;
struct BirthDetails;
struct SignRecord;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Forms& forms);
    ~MainWindow() override;

    Ui::MainWindow& ui() { return *ui_; }

    BirthDetails readBirthDetails() const;

    void requestSign();
    // Brings one of the two overlapping brand labels to the front for this run.
    void pickBrandOffer();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void showSign(const SignRecord& record);

    Forms& forms_;
    Ui::MainWindow* ui_;
};

} // namespace zuduze
