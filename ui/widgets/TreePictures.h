// The tree picture of each sign, read from the program's resources.
#pragma once

#include "core/SignCatalogue.h"

#include <QPixmap>

namespace zuduze {

// The picture of `sign`. For a screen at `devicePixelRatio` above 1 it has twice the pixels and
// a device pixel ratio of 2, so that it is shown at the same size: shrinking it keeps it sharp,
// where enlarging the small one would blur it.
QPixmap treePicture(TreeSign sign, qreal devicePixelRatio = 1);

} // namespace zuduze
