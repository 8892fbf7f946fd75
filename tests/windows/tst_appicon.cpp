// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "appicon.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The picture that the window shows at a size, as the icon theme's files
// must repeat it.
QImage windowIcon(int size = 32)
{
    return traven::appIcon().pixmap(size, size).toImage().convertToFormat(QImage::Format_RGB32);
}

QString iconFile(const QString& name)
{
    return QStringLiteral(TRAVEN_ICON_DIR "/") + name;
}

// The SVG's squares painted on a grid of 32 x 32.
QImage rasterised(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImage grid(32, 32, QImage::Format_RGB32);
    grid.fill(Qt::white);
    QXmlStreamReader svg(&file);
    while (svg.readNextStartElement()) {
        if (svg.name() == QLatin1String("svg"))
            continue;
        const QXmlStreamAttributes a = svg.attributes();
        const int x = a.value("x").toInt();
        const int y = a.value("y").toInt();
        const int width = a.value("width").toInt();
        const int height = a.value("height").toInt();
        const QColor fill(a.value("fill").toString());
        for (int row = y; row < y + height; ++row)
            for (int column = x; column < x + width; ++column)
                grid.setPixel(column, row, fill.rgb());
        svg.skipCurrentElement();
    }
    return svg.hasError() ? QImage() : grid;
}

} // namespace

class TestAppIcon : public QObject {
    Q_OBJECT

private slots:
    void themePicturesRepeatTheWindowsIconPixelForPixel_data();
    void themePicturesRepeatTheWindowsIconPixelForPixel();
    void scalablePictureIsTheSameSquares();
    void windowsIconHoldsEachOfItsSizes();
    void windowOffersEverySizeOfTheTheme_data();
    void windowOffersEverySizeOfTheTheme();
};

void TestAppIcon::themePicturesRepeatTheWindowsIconPixelForPixel_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("32") << 32;
    QTest::newRow("64") << 64;
    QTest::newRow("128") << 128;
}

// Each pixel of the picture a square of whole pixels: crisp at every size.
void TestAppIcon::themePicturesRepeatTheWindowsIconPixelForPixel()
{
    QFETCH(int, size);
    const QImage icon = windowIcon();
    const QImage theme = QImage(iconFile(QStringLiteral("%1x%1.png").arg(size)))
                             .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(theme.size(), QSize(size, size));
    const int factor = size / 32;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (theme.pixel(x, y) != icon.pixel(x / factor, y / factor))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs: make icons").arg(x).arg(y)));
}

void TestAppIcon::scalablePictureIsTheSameSquares()
{
    QCOMPARE(rasterised(iconFile(QStringLiteral("scalable.svg"))), windowIcon());
}

// The executable's icon on Windows: 32, 48 and 256 pixels, the picture
// scaled as the theme's pictures are (32 and 256 whole squares; 48 a pixel
// and a half each, the nearest pixel's colour).
void TestAppIcon::windowsIconHoldsEachOfItsSizes()
{
    QImageReader reader(iconFile(QStringLiteral("traven.ico")), "ico");
    QCOMPARE(reader.imageCount(), 3);
    const QImage icon = windowIcon();
    for (const int size : {32, 48, 256}) {
        const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(image, icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        reader.jumpToNextImage();
    }
}

void TestAppIcon::windowOffersEverySizeOfTheTheme_data()
{
    themePicturesRepeatTheWindowsIconPixelForPixel_data();
}

// The window manager takes each size the icon has as it stands (the window's
// _NET_WM_ICON), so each must be there and be the theme's picture.
void TestAppIcon::windowOffersEverySizeOfTheTheme()
{
    QFETCH(int, size);
    QVERIFY(traven::appIcon().availableSizes().contains(QSize(size, size)));
    const QImage theme = QImage(iconFile(QStringLiteral("%1x%1.png").arg(size)))
                             .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(windowIcon(size), theme);
}

QTEST_MAIN(TestAppIcon)
#include "tst_appicon.moc"
