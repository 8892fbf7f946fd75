// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

// A plain Qt Widgets window, with every scaling setting left to Qt: its
// client area is WIDTH by HEIGHT twips at the screen's logical density,
// rounded down, and its title is TITLE. A test shows it beside the game, in
// the same session, to see what size the session's scale gives any other Qt
// program of the same twips.
//
//     traven_plain_window WIDTH HEIGHT TITLE
#include <QApplication>
#include <QWidget>

#include <cmath>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    bool widthRead = false;
    bool heightRead = false;
    const int widthTwips = args.value(1).toInt(&widthRead);
    const int heightTwips = args.value(2).toInt(&heightRead);
    if (args.size() != 4 || !widthRead || !heightRead) {
        std::fputs("usage: traven_plain_window WIDTH HEIGHT TITLE\n", stderr);
        return 2;
    }
    QWidget window;
    window.setWindowTitle(args.at(3));
    const auto pixels = [](int twips, int dpi) { return int(std::floor(twips * dpi / 1440.0)); };
    window.setFixedSize(pixels(widthTwips, window.logicalDpiX()),
                        pixels(heightTwips, window.logicalDpiY()));
    window.show();
    return QApplication::exec();
}
