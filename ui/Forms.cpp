#include "ui/Forms.h"

#include "ui/windows/AboutDialog.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ReportWindow.h"
#include "ui/windows/SignWindow.h"

namespace zuduze {

Forms::Forms(WindowServices& services) : services_(services) {}

Forms::~Forms() {
    delete exitScreen_.data();
    delete display_.data();
    delete main_.data();
}

frmMain& Forms::Main() {
    if (!main_)
        main_ = new frmMain(*this);
    return *main_;
}

frmDisplay& Forms::Display() {
    if (!display_)
        display_ = new frmDisplay(*this);
    return *display_;
}

QWidget& Forms::ExitScreen() {
    if (!exitScreen_ && exitScreenFactory_)
        exitScreen_ = exitScreenFactory_(*this);
    if (!exitScreen_) // no shell attached: a plain hidden stand-in keeps callers simple
        exitScreen_ = new QWidget;
    return *exitScreen_;
}

void Forms::RunUpdateReminder() {
    if (updateReminder_)
        updateReminder_();
}

void Forms::ShowExitScreen() {
    QWidget& screen = ExitScreen();
    screen.show();
    screen.raise();
    screen.activateWindow();
}

void Forms::HideExitScreen() { ExitScreen().hide(); }

void Forms::ShowReport(QWidget* owner) {
    frmSave report(*this, owner);
    report.exec();
}

void Forms::ShowAbout(QWidget* owner) {
    frmAbout about(*this, owner);
    about.exec();
}

std::vector<QWidget*> Forms::Existing() const {
    std::vector<QWidget*> windows;
    for (QWidget* window : {static_cast<QWidget*>(main_.data()),
                            static_cast<QWidget*>(display_.data()), exitScreen_.data()}) {
        if (window)
            windows.push_back(window);
    }
    return windows;
}

} // namespace zuduze
