/*
 * Builds a bare QDialog whose parent is owner, with nothing added.
 */
#include "frmAbout.h"

namespace zuduze {

frmAbout::frmAbout(Forms&, QWidget* owner) : QDialog(owner) {}

} // namespace zuduze
