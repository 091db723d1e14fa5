// The program's tree icon.
#pragma once

#include <QIcon>

namespace zuduze {

// The program's tree icon at every size it ships in.
QIcon programIcon();

} // namespace zuduze
