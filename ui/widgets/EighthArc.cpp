#include "ui/widgets/EighthArc.h"

#include <QPointF>
#include <QRectF>

#include <array>

namespace zuduze {

namespace {

// The handle length of Qt's quarter-circle Bézier curve, for a radius of 1.
constexpr qreal kKappa = 0.5522847498;

using Curve = std::array<QPointF, 4>;

// A point of the unit circle's frame turned by `quarters` × 90 degrees counterclockwise.
QPointF turned(QPointF point, int quarters) {
    for (int i = 0; i < quarters; ++i)
        point = QPointF(-point.y(), point.x());
    return point;
}

} // namespace

QPainterPath eighthArc(const QRectF& box, int fromEighth, int turn) {
    const int from = ((fromEighth % 8) + 8) % 8;
    // The eighth as the counterclockwise run from its lower end.
    const int lower = turn > 0 ? from : (from + 7) % 8;
    const int quarter = lower / 2;
    // The quarter from quarter × 90 degrees, on the unit circle with y upwards.
    const Curve whole{turned({1, 0}, quarter), turned({1, kKappa}, quarter),
                      turned({kKappa, 1}, quarter), turned({0, 1}, quarter)};
    // Halved at its middle (de Casteljau at 0.5, exact in binary).
    const QPointF a = (whole[0] + whole[1]) / 2, b = (whole[1] + whole[2]) / 2,
                  c = (whole[2] + whole[3]) / 2;
    const QPointF ab = (a + b) / 2, bc = (b + c) / 2;
    const QPointF middle = (ab + bc) / 2;
    Curve half = lower % 2 == 0 ? Curve{whole[0], a, ab, middle} : Curve{middle, bc, c, whole[3]};
    if (turn < 0)
        half = Curve{half[3], half[2], half[1], half[0]};

    const qreal rx = box.width() / 2, ry = box.height() / 2;
    const QPointF centre = box.center();
    const auto onBox = [&](QPointF unit) {
        return QPointF(centre.x() + rx * unit.x(), centre.y() - ry * unit.y());
    };
    QPainterPath path(onBox(half[0]));
    path.cubicTo(onBox(half[1]), onBox(half[2]), onBox(half[3]));
    return path;
}

} // namespace zuduze
