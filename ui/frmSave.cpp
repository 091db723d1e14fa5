/*
 * Builds a bare QDialog whose parent is owner, with nothing added.
 */
#include "frmSave.h"

namespace zuduze {

frmSave::frmSave(Forms&, QWidget* owner) : QDialog(owner) {}

} // namespace zuduze
