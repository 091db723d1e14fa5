// The report window: the sign that the sign window shows, as formatted rich text that the user
// can save as a Rich Text Format file, print, or follow the web address in.
//
// Flow: loading reads the sign window's value labels and characteristics text back (never the
// catalogue) and composes the report into reportView, with the link hook on; Save writes reportView through
// RtfWriter, Print lays it out on the printer the services' print dialog returns. The window is
// modal, made afresh for each opening and destroyed when closed.
#pragma once

#include "ui/report/ReportLinks.h"

#include <QDialog>

namespace Ui {
class ReportWindow;
}

namespace zuduze {

class Forms;

class ReportWindow : public QDialog {
    Q_OBJECT
public:
    ReportWindow(Forms& forms, QWidget* owner);
    ~ReportWindow() override;

    Ui::ReportWindow& ui() { return *ui_; }

    void save();
    void print();

    // Every way of closing passes here.
    void done(int result) override;

private:
    void load();
    void unload();

    Forms& forms_;
    Ui::ReportWindow* ui_;
    ReportLinks links_;
};

} // namespace zuduze
