// The report window: the sign the sign window shows, as formatted rich text that the user can
// save as a Rich Text Format file, print, or follow the web address in.
//
// Flow: the window composes the report of the sign it is given into its view (ReportDocument)
// and hooks the links in it; Save writes the view's document through RtfWriter, Print hands it
// to the printing plugin, which asks for a printer with the print dialog and prints it there. The
// window is modal, made afresh for each opening and destroyed when closed.
#pragma once

#include "ui/report/ReportLinks.h"

#include <QDialog>

namespace Ui {
class ReportWindow;
}

namespace zuduze {

class WindowServices;
struct SignRecord;

class ReportWindow final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportWindow)
public:
    ReportWindow(const SignRecord& sign, WindowServices& services, QWidget* owner);
    ~ReportWindow() override;

    // Every way of closing passes here.
    void done(int result) override;

private:
    void applyLook();
    void save();
    void print();

    WindowServices& services_;
    Ui::ReportWindow* ui_;
    ReportLinks links_;
};

} // namespace zuduze
