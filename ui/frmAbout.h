/*
 * Declares a QDialog subclass constructed from Forms and an owning widget.
 */
#pragma once

#include <QDialog>

namespace zuduze {

class Forms;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(Forms& forms, QWidget* owner);
};

} // namespace zuduze
