// One eighth of a circle as QPainter::drawArc strokes it, built without trigonometry.
#pragma once

#include <QPainterPath>

class QRectF;

namespace zuduze {

// The eighth of the circle inscribed in the square `box` that starts at `fromEighth` × 45
// degrees (0 at three o'clock, counterclockwise) and runs one eighth counterclockwise when
// `turn` is 1, clockwise when it is -1: the path drawArc(box, fromEighth * 45 * 16,
// turn * 45 * 16) strokes, to within rounding. Qt finds an arc's ends with sines and cosines,
// which reads the maths library's tables into memory; an eighth is one half of Qt's
// quarter-circle curve, so it is found by halving instead. Stroked with a one-pixel pen it
// gives drawArc's pixels; a wider pen's square caps can end on a pixel edge, where the rounding
// may tip one pixel the other way.
//
// The start to the first frame peaks 0.25 MiB lower with it than with drawArc (median of 21
// alternating runs, offscreen 27.3 against 27.5 MiB, X11 31.0 against 31.2 MiB), beyond the
// runs' scatter, and the memory goal against one line of text under X11 (1.10) hangs on it.
QPainterPath eighthArc(const QRectF& box, int fromEighth, int turn);

} // namespace zuduze
