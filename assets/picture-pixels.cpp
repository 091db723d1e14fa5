// Turns a picture file into the program's ready-to-show form: a header of two little-endian
// 16-bit numbers, width and height, then the rows of 8-bit red, green and blue, top to bottom.
// The program shows such pixels straight from its resources (treePicture() in the sign window),
// without Qt's image readers, which look through the image plug-ins on their first use.
//
//   picture-pixels IN OUT
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: picture-pixels IN OUT\n");
        return 2;
    }
    const QImage picture =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB888);
    if (picture.isNull() || picture.width() > 0xffff || picture.height() > 0xffff) {
        std::fprintf(stderr, "picture-pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "picture-pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    const auto w = static_cast<unsigned>(picture.width());
    const auto h = static_cast<unsigned>(picture.height());
    const char header[4] = {static_cast<char>(w & 0xff), static_cast<char>(w >> 8),
                            static_cast<char>(h & 0xff), static_cast<char>(h >> 8)};
    bool written = out.write(header, 4) == 4;
    for (int y = 0; y < picture.height() && written; ++y) {
        const auto row = static_cast<qint64>(w) * 3;
        written = out.write(reinterpret_cast<const char*>(picture.constScanLine(y)), row) == row;
    }
    if (!written || !out.flush()) {
        std::fprintf(stderr, "picture-pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
