// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

// Writes the program's icon for the desktop's icon theme, from its one
// description of 32 x 32 pixels: PNGs of 32, 64 and 128 pixels, each pixel
// made a square of 1, 2 or 4, and a scalable SVG of one square a pixel. A
// developer runs it (make icons) when the picture changes; the files are
// kept in the tree, so that the build runs nothing of its own to make them.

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
        const QImage scaled =
            icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        written =
            written && scaled.save(folder.filePath(QStringLiteral("%1x%1.png").arg(size)), "PNG");
    }
    written = written && writeSvg(icon, folder.filePath(QStringLiteral("scalable.svg")));
    if (!written) {
        std::fprintf(stderr, "%s: cannot write the icons to %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
