/*
 * Keeps the main, sign and exit-screen windows behind QPointers. Each is created on its first
 * request, and whichever are still alive are deleted when Forms is destroyed. The report and About
 * windows live on the stack for a single modal exec. The exit screen comes from the shell's
 * factory when one is set, and otherwise from a plain hidden QWidget, so exitScreen() always
 * returns a window.
 */
#include "ui/Forms.h"

#include "ui/windows/AboutDialog.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ReportWindow.h"
#include "ui/windows/SignWindow.h"

namespace zuduze {

Forms::Forms(WindowServices& services) : services_(services) {}

Forms::~Forms() {
    // QPointer yields null for a window that has already been deleted, and deleting null does
    // nothing, so each window is deleted at most once here.
    delete exitScreen_.data();
    delete display_.data();
    delete main_.data();
}

MainWindow& Forms::mainWindow() {
    if (!main_)
        main_ = new MainWindow(*this);
    return *main_;
}

SignWindow& Forms::signWindow() {
    if (!display_)
        display_ = new SignWindow(*this);
    return *display_;
}

QWidget& Forms::exitScreen() {
    if (!exitScreen_ && exitScreenFactory_)
        exitScreen_ = exitScreenFactory_(*this);
    if (!exitScreen_) // no shell attached: a plain hidden stand-in keeps callers simple
        exitScreen_ = new QWidget;
    return *exitScreen_;
}

void Forms::runUpdateReminder() {
    if (updateReminder_)
        updateReminder_();
}

void Forms::showExitScreen() {
    QWidget& screen = exitScreen();
    screen.show();
    screen.raise();
    screen.activateWindow();
}

void Forms::hideExitScreen() { exitScreen().hide(); }

void Forms::showReport(QWidget* owner) {
    ReportWindow report(*this, owner);
    report.exec();
}

void Forms::showAbout(QWidget* owner) {
    AboutDialog about(*this, owner);
    about.exec();
}

std::vector<QWidget*> Forms::existing() const {
    std::vector<QWidget*> windows;
    for (QWidget* window : {static_cast<QWidget*>(main_.data()),
                            static_cast<QWidget*>(display_.data()), exitScreen_.data()}) {
        if (window)
            windows.push_back(window);
    }
    return windows;
}

} // namespace zuduze
