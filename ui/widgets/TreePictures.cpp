#include "ui/widgets/TreePictures.h"

#include <QImageReader>
#include <QString>

#include <array>

namespace zuduze {

QPixmap treePicture(TreeSign sign, qreal devicePixelRatio) {
    // The pictures' files in assets/trees, in TreeSign order.
    static constexpr std::array<const char*, kTreeSignCount> kFiles{
        "birch", "rowan", "ash",  "alder", "willow", "hawthorn", "oak",
        "holly", "hazel", "vine", "ivy",   "reed",   "elder"};
    const bool dense = devicePixelRatio > 1;
    QImageReader reader(QStringLiteral(":/trees/%1%2.png")
                            .arg(QLatin1String(kFiles[static_cast<std::size_t>(sign)]),
                                 dense ? QStringLiteral("@2x") : QString()),
                        "png");
    // Qt's own PNG reader: asked to detect the format, Qt would first load every image plug-in
    // to ask each whether it reads PNG (4 ms at the first sign).
    reader.setAutoDetectImageFormat(false);
    QPixmap picture = QPixmap::fromImage(reader.read());
    picture.setDevicePixelRatio(dense ? 2 : 1);
    return picture;
}

} // namespace zuduze
