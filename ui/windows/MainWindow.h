// The main window: the user types a name, picks a date of birth and asks for the sign. A request
// runs the core's check and calendar; a refused entry is answered with a message here, a good one
// is announced with its sign's record for the application to show in the sign window.
#pragma once

#include <QMainWindow>

namespace Ui {
class MainWindow;
}

namespace zuduze {

class WindowServices;
struct BirthDetails;
struct SignRecord;

class MainWindow final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)
public:
    explicit MainWindow(WindowServices& services);
    ~MainWindow() override;

    // Brings one of the two overlapping brand offers to the front for this run.
    void pickBrandOffer();

signals:
    // The entry passed the check; `record` is the sign of the day entered.
    void signRequested(const zuduze::SignRecord& record);
    void aboutRequested();
    // The user closed the window.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void applyLook();
    BirthDetails readBirthDetails() const;
    void requestSign();

    WindowServices& services_;
    Ui::MainWindow* ui_;
};

} // namespace zuduze
