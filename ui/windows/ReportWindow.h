// The report window: the sign that the sign window shows, as formatted rich text that the user
// can save as a Rich Text Format file, print, or follow the web address in.
//
// Flow: loading reads the sign window's value labels and characteristics text back (never the
// catalogue) and composes the report into RTB, with the link hook on; Save writes RTB through
// RtfWriter, Print lays it out on the printer the services' print dialog returns. The window is
// modal, made afresh for each opening and destroyed when closed.
#pragma once

#include "ui/report/ReportLinks.h"

#include <QDialog>

namespace Ui {
class frmSave;
}

namespace zuduze {

class Forms;

class frmSave : public QDialog {
    Q_OBJECT
public:
    frmSave(Forms& forms, QWidget* owner);
    ~frmSave() override;

    Ui::frmSave& ui() { return *ui_; }

    void cmdSave_Click();
    void cmdPrint_Click();

    // Every way of closing passes here.
    void done(int result) override;

private:
    void Form_Load();
    void Form_Unload();

    Forms& forms_;
    Ui::frmSave* ui_;
    ReportLinks links_;
};

} // namespace zuduze
