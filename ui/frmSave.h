/*
 * Declares a QDialog subclass constructed from Forms and an owning widget.
 */
#pragma once

#include <QDialog>

namespace zuduze {

class Forms;

class frmSave : public QDialog {
    Q_OBJECT
public:
    frmSave(Forms& forms, QWidget* owner);
};

} // namespace zuduze
