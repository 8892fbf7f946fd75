// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

// Writes the program's icon for the desktop's icon theme, from its one
// description of 32 x 32 pixels: PNGs of 32, 64 and 128 pixels, each pixel
// made a square of 1, 2 or 4, and a scalable SVG of one square a pixel; and
// for Windows an icon file of 32, 48 and 256 pixels. A
// developer runs it (make icons) when the picture changes; the files are
// kept in the tree, so that the build runs nothing of its own to make them.

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>

namespace {
#include "traven.xpm"

bool writeSvg(const QImage& icon, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The SVG's own licence header, split so that a licence checker reading
    // this file does not take it for this file's.
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<!--\nSPDX-"
                     "FileCopyrightText: 2026 The TRAVEN developers\n\n"
                     "SPDX-"
                     "License-Identifier: MIT\n-->\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" "
                     "viewBox=\"0 0 32 32\" shape-rendering=\"crispEdges\">\n";
    // One rectangle for each run of a colour along a row.
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width();) {
            const QRgb colour = icon.pixel(x, y);
            int end = x + 1;
            while (end < icon.width() && icon.pixel(end, y) == colour)
                ++end;
            svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\" "
                                  "fill=\"%4\"/>\n")
                       .arg(x)
                       .arg(y)
                       .arg(end - x)
                       .arg(QColor(colour).name())
                       .toUtf8();
            x = end;
        }
    }
    svg += "</svg>\n";
    return file.write(svg) == svg.size();
}

// The picture at a size, each of its pixels a block of the nearest whole
// pixels: crisp, as a picture of squares is.
QImage atSize(const QImage& icon, int size)
{
    return icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void appendLittleEndian(QByteArray& bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += char((value >> (8 * i)) & 0xff);
}

// A Windows icon of the picture at each size, each image a PNG, as Windows
// (Vista and later) and windres take them: the executable's icon.
bool writeIco(const QImage& icon, const QList<int>& sizes, const QString& path)
{
    QList<QByteArray> images;
    for (const int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!atSize(icon, size).save(&buffer, "PNG"))
            return false;
        images.append(png);
    }
    QByteArray ico;
    appendLittleEndian(ico, 0, 2); // reserved
    appendLittleEndian(ico, 1, 2); // an icon
    appendLittleEndian(ico, quint32(sizes.size()), 2);
    quint32 offset = 6 + 16 * quint32(sizes.size());
    for (int i = 0; i < sizes.size(); ++i) {
        const quint32 side = sizes[i] >= 256 ? 0 : quint32(sizes[i]); // 0 is 256
        appendLittleEndian(ico, side, 1);
        appendLittleEndian(ico, side, 1);
        appendLittleEndian(ico, 0, 2);  // no palette
        appendLittleEndian(ico, 1, 2);  // one plane
        appendLittleEndian(ico, 32, 2); // bits a pixel
        appendLittleEndian(ico, quint32(images[i].size()), 4);
        appendLittleEndian(ico, offset, 4);
        offset += quint32(images[i].size());
    }
    for (const QByteArray& image : images)
        ico += image;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(ico) == ico.size();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QImage icon = QImage(traven_xpm).convertToFormat(QImage::Format_RGB32);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool written = !icon.isNull();
    for (const int size : {32, 64, 128}) {
        written =
            written &&
            atSize(icon, size).save(folder.filePath(QStringLiteral("%1x%1.png").arg(size)), "PNG");
    }
    written = written && writeSvg(icon, folder.filePath(QStringLiteral("scalable.svg")));
    written =
        written && writeIco(icon, {32, 48, 256}, folder.filePath(QStringLiteral("traven.ico")));
    if (!written) {
        std::fprintf(stderr, "%s: cannot write the icons to %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
