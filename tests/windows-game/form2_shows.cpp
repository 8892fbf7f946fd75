// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

// Reads the result window's captions in a picture of it from the screen:
//
//     form2_shows FORM2.BMP COUNT
//
// Passes when the picture is, pixel for pixel, a Form2 whose count is COUNT
// as the game writes it, drawn here on the same system with the same fonts:
// then the screen showed "ΣΕ 30 ΔΕΥΤΕΡΟΛΕΠΤΑ ΕΚΑΝΕΣ", the count and "ΚΛΙΚ",
// each in its place, font and colours. Says where the first pixel differs.

#include "form2.h"
#include "numbertext.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTextStream out(stdout);
    const QStringList arguments = QApplication::arguments();
    bool isNumber = false;
    const int count = arguments.size() == 3 ? arguments.at(2).toInt(&isNumber) : 0;
    if (!isNumber) {
        out << "usage: form2_shows FORM2.BMP COUNT\n";
        return 2;
    }
    const QImage shown = QImage(arguments.at(1)).convertToFormat(QImage::Format_RGB32);
    if (shown.isNull()) {
        out << "FAIL: no picture in " << arguments.at(1) << '\n';
        return 1;
    }

    traven::Form2 form2;
    form2.Label2->setText(QString::fromStdString(traven::numberToText(count)));
    const QImage drawn = form2.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != drawn.size()) {
        out << "FAIL: the window shows " << shown.width() << 'x' << shown.height() << ", Form2 is "
            << drawn.width() << 'x' << drawn.height() << '\n';
        return 1;
    }
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (shown.pixel(x, y) != drawn.pixel(x, y)) {
                out << "FAIL: at " << x << ',' << y << " the window shows #"
                    << QString::number(shown.pixel(x, y) & 0xffffff, 16) << ", Form2 with " << count
                    << " has #" << QString::number(drawn.pixel(x, y) & 0xffffff, 16) << '\n';
                return 1;
            }
        }
    }
    out << "the result window shows its captions and the count " << count << '\n';
    return 0;
}
