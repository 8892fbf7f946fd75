// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

// The floor for start-up and memory: a Qt program that shows one window of
// the main window's size and place with one button, and nothing else. It
// moves the window at every click too, to show the toolkit's own share of
// the click-to-move latency.
#include <QApplication>
#include <QPushButton>
#include <QRandomGenerator>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    auto* button = new QPushButton(QStringLiteral("0"), &window);
    button->setGeometry(8, 8, 105, 25);
    window.setGeometry(317, 270, 123, 112);
    window.show();
    QObject::connect(button, &QPushButton::clicked, &window, [&window] {
        window.move(QRandomGenerator::global()->bounded(534),
                    QRandomGenerator::global()->bounded(401));
    });
    return QApplication::exec();
}
