// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "captioncheck.h"
#include "form1.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace traven;

namespace {

// Builds a fresh Form1 in each test and compares its geometry, flags, fonts and painted pixels
// with fixed figures. Most expectations come from _data rows that name a control, which the test
// looks up with findChild. Tests that depend on what is on screen show the window and wait for it
// first, then read pixels from a grabbed image. The pixel figures hold only at 96 dpi, which
// initTestCase establishes before anything else runs.
QColor colourAt(QWidget& widget, QPoint point)
{
    return widget.grab().toImage().pixelColor(point);
}

// The 16 colours of the standard palette.
bool isStandardColour(QRgb rgb)
{
    static const QList<QRgb> palette{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                     0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                     0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    // QImage::pixel returns alpha in the top byte while the palette entries have none, so the mask
    // is needed for a match.
    return palette.contains(rgb & 0xFFFFFF);
}

} // namespace

class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowIsPlacedAndSizedAsDescribed();
    void controlsStandWhereDescribed_data();
    void controlsStandWhereDescribed();
    void startSecondLabelIsOutOfSight_data();
    void startSecondLabelIsOutOfSight();
    void labelsWrapAndCentreTheirCaptions_data();
    void labelsWrapAndCentreTheirCaptions();
    void offersMinimizeAndCloseButNoMaximize();
    void colourIsPaintedExactly_data();
    void colourIsPaintedExactly();
    void labelsUseBoldGreekFonts_data();
    void labelsUseBoldGreekFonts();
    void onlyTheButtonTakesTheFocus();
    void iconIsOpaqueInTheStandardPalette();
};

void TestForm1::initTestCase()
{
    // Every pixel figure below is the twips figure at 15 twips a pixel.
    Form1 form1;
    // Qt Test runs initTestCase first and skips the other tests if it fails, so a wrong resolution
    // shows up here and not as many wrong sizes. At 96 dpi a pixel is 1440 / 96 = 15 twips, so
    // 1845 twips make 123 pixels.
    QCOMPARE(form1.logicalDpiX(), 96);
    QCOMPARE(form1.logicalDpiY(), 96);
}

void TestForm1::windowIsPlacedAndSizedAsDescribed()
{
    Form1 form1;
    form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    QCOMPARE(form1.windowTitle(), "TRAVEN");
    // geometry() leaves out the window frame, so this is the place and size of the client area.
    QCOMPARE(form1.geometry(), QRect(317, 270, 123, 112));
    QCOMPARE(form1.minimumSize(), form1.maximumSize()); // not resizable
}

void TestForm1::controlsStandWhereDescribed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QString>("caption");
    QTest::newRow("command1") << "command1" << QRect(8, 8, 105, 25) << "0";
    QTest::newRow("Label3") << "Label3" << QRect(32, 80, 57, 17) << "SEC";
    // Its top, 136, is below the window's height of 112, which is what keeps it out of sight at
    // the normal size.
    QTest::newRow("Label2") << "Label2" << QRect(32, 136, 57, 17) << "        0";
    QTest::newRow("Label1") << "Label1" << QRect(16, 40, 89, 33) << "ΠΑΤΗΣΕ ΤΟ ΚΟΥΜΠΙ";
}

void TestForm1::controlsStandWhereDescribed()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    QFETCH(QString, caption);
    Form1 form1;
    auto* control = form1.findChild<QWidget*>(name);
    // A failed QVERIFY returns from the test, so a misspelt or missing name never reaches the
    // dereference below.
    QVERIFY(control);
    QCOMPARE(control->geometry(), bounds);
    if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->text(), caption);
    else
        QCOMPARE(qobject_cast<QLabel*>(control)->text(), caption);
    // In creation order.
    const QStringList order{"command1", "Label3", "Label2", "Label1"};
    // children() lists direct children in the order they were added. The index must match exactly,
    // so a layout or other object created before the controls would break this, and so would a
    // control nested in another widget, whose index is -1.
    QCOMPARE(form1.children().indexOf(control), order.indexOf(name));
}

// At its own size, and at any size that a desktop imposes on the window.
void TestForm1::startSecondLabelIsOutOfSight_data()
{
    QTest::addColumn<QSize>("imposed");
    // A default QSize is invalid, which tells the test to leave the window as it is.
    QTest::newRow("its own size") << QSize();
    QTest::newRow("fullscreen") << QSize(1280, 1024);
    // At a height of 900 the label's described place, 32,136, would lie inside the window, so this
    // row passes only if the label does not simply stay there.
    QTest::newRow("tiled, narrow and tall") << QSize(60, 900);
}

void TestForm1::startSecondLabelIsOutOfSight()
{
    QFETCH(QSize, imposed);
    Form1 form1;
    form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    if (imposed.isValid()) {
        // What a window manager's geometry does, whatever the size hints say.
        form1.setMinimumSize(0, 0);
        // resize() is bounded by the minimum and maximum, which are equal here; without lifting
        // both, the window would keep its own size.
        form1.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        form1.resize(imposed);
        QTRY_COMPARE(form1.size(), imposed);
    }
    QVERIFY(!form1.rect().intersects(form1.Label2->geometry()));
    // The region is what is left of the label after clipping to its window, so it is empty when
    // the label lies wholly outside.
    QVERIFY(form1.Label2->visibleRegion().isEmpty());
    QVERIFY(!form1.Label1->visibleRegion().isEmpty()); // a shown label's region is not
}

void TestForm1::labelsWrapAndCentreTheirCaptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lines");
    QTest::newRow("prompt on two lines") << "Label1" << 2;
    QTest::newRow("unit") << "Label3" << 1;
}

// What the label paints: its caption's ink stands in the middle of the label,
// on as many lines as word wrap gives it.
void TestForm1::labelsWrapAndCentreTheirCaptions()
{
    QFETCH(QString, name);
    QFETCH(int, lines);
    Form1 form1;
    form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    auto* label = form1.findChild<QLabel*>(name);
    const QString problem = captionProblem(*label);
    // Checked before measuring, so that a missing glyph or a caption too big is reported as such
    // and not as uneven margins.
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    const QImage image = label->grab().toImage();
    // Any pixel that differs from this colour counts as ink, so smoothed letter edges are
    // included.
    const QColor background = label->palette().color(QPalette::Window);
    QRect ink;
    QSet<int> inkRows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background) {
                // Uniting with a null rectangle gives the other one, so the first inked pixel
                // starts the bounds.
                ink |= QRect(x, y, 1, 1);
                inkRows.insert(y);
            }
        }
    }
    QVERIFY(!ink.isEmpty());
    // right() and bottom() are the last column and row inside the rectangle, hence the - 1 on the
    // far sides. In a label 57 wide with ink from column 10 to 46, both margins are 10.
    const int leftMargin = ink.left();
    const int rightMargin = image.width() - 1 - ink.right();
    const int topMargin = ink.top();
    const int bottomMargin = image.height() - 1 - ink.bottom();
    // Exact equality would be too strict: ink 38 wide in a label of 57 leaves 19 columns, which
    // can only split as 9 and 10.
    QVERIFY2(qAbs(leftMargin - rightMargin) <= 2,
             qPrintable(QString("left %1, right %2").arg(leftMargin).arg(rightMargin)));
    QVERIFY2(qAbs(topMargin - bottomMargin) <= 3,
             qPrintable(QString("top %1, bottom %2").arg(topMargin).arg(bottomMargin)));
    // Lines of text are runs of inked rows with a gap between them.
    int runs = 0;
    // A run is counted at its first row, the inked one with no ink just above. Ink on rows 4 to 12
    // and 18 to 26 gives 2. This works because the captions are plain capitals; an accent standing
    // clear of its letter would count as another line.
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        runs += inkRows.contains(y) && !inkRows.contains(y - 1) ? 1 : 0;
    QCOMPARE(runs, lines);
}

void TestForm1::offersMinimizeAndCloseButNoMaximize()
{
    Form1 form1;
    const Qt::WindowFlags flags = form1.windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    // The type is compared whole because other types, such as Qt::Dialog, contain the Qt::Window
    // bit too.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
}

void TestForm1::colourIsPaintedExactly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<QColor>("colour");
    // The point lies left of every control, so only the window's own background is there.
    QTest::newRow("window") << "Form1" << QPoint(2, 100) << QColor(0, 255, 0);
    // Both button points keep clear of the border and of the centred caption, so they hit the bare
    // face.
    QTest::newRow("button face, left") << "command1" << QPoint(6, 12) << QColor(255, 192, 128);
    QTest::newRow("button face, right") << "command1" << QPoint(98, 20) << QColor(255, 192, 128);
    QTest::newRow("prompt") << "Label1" << QPoint(3, 3) << QColor(255, 0, 0);
    QTest::newRow("unit") << "Label3" << QPoint(3, 3) << QColor(255, 192, 128);
}

void TestForm1::colourIsPaintedExactly()
{
    QFETCH(QString, name);
    QFETCH(QPoint, where);
    QFETCH(QColor, colour);
    Form1 form1;
    form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    // findChild searches only below the form, so the form itself has to be picked by hand.
    QWidget* widget = name == "Form1" ? &form1 : form1.findChild<QWidget*>(name);
    QCOMPARE(colourAt(*widget, where), colour);
}

void TestForm1::labelsUseBoldGreekFonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("points");
    // At 96 dpi these sizes are whole pixels: 8.25 * 96 / 72 = 11 and 9.75 * 96 / 72 = 13. Both
    // are exact in binary.
    QTest::newRow("Label1") << "Label1" << 8.25;
    QTest::newRow("Label3") << "Label3" << 9.75;
}

void TestForm1::labelsUseBoldGreekFonts()
{
    QFETCH(QString, name);
    QFETCH(qreal, points);
    Form1 form1;
    auto* label = form1.findChild<QLabel*>(name);
    QCOMPARE(label->font().pointSizeF(), points);
    QVERIFY(label->font().bold());
    QVERIFY(!label->font().italic());
    const QFontMetrics metrics(label->font());
    // The distinct letters of the prompt; the unit's font must have them as well.
    const QString greek = QStringLiteral("ΠΑΤΗΣΕΟΚΥΜΙ");
    for (const QChar letter : greek)
        QVERIFY2(metrics.inFont(letter), qPrintable(QString(letter)));
    const QString problem = captionProblem(*label);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestForm1::onlyTheButtonTakesTheFocus()
{
    Form1 form1;
    form1.show();
    // An exposed window need not have the keyboard focus, and focusWidget() is null until a window
    // is active.
    QVERIFY(QTest::qWaitForWindowActive(&form1));
    QCOMPARE(QApplication::focusWidget(), form1.command1);
    for (QWidget* label : form1.findChildren<QLabel*>())
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
}

void TestForm1::iconIsOpaqueInTheStandardPalette()
{
    Form1 form1;
    // pixmap() may return a smaller picture than asked for, so the size must be known to exist.
    QVERIFY(form1.windowIcon().availableSizes().contains(QSize(32, 32)));
    const QImage icon = form1.windowIcon().pixmap(32, 32).toImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    QSet<QRgb> used;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            QCOMPARE(qAlpha(pixel), 255);
            QVERIFY2(isStandardColour(pixel), qPrintable(QString::number(pixel, 16)));
            used.insert(pixel & 0xFFFFFF);
        }
    }
    // Navy background, light grey frame, red screen, white tower, olive mouse.
    QCOMPARE(icon.pixel(0, 0) & 0xFFFFFF, 0x000080U);
    // These colours may stand anywhere in the picture; only the corner pixel is tied to a place.
    for (const QRgb colour : {0xC0C0C0U, 0xFF0000U, 0xFFFFFFU, 0x808000U})
        QVERIFY(used.contains(colour));
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
