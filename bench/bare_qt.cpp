// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

// The floor for start-up and memory: a Qt program that shows one window of
// the main window's size and place with one button, and nothing else. It
// moves the window at every click too, to show the toolkit's own share of
// the click-to-move latency, in one of three ways:
//
//     bare_qt                   QWidget::move(), Qt's own way
//     bare_qt --place=geometry  the client's place past Qt's frame margins,
//                               through QWidget::setGeometry (the game's way
//                               in release 1.00)
//     bare_qt --place=frame     QWindow::setFramePosition (the game's way
//                               after it, until each jump became one bare
//                               move request)
//
// Each of them has Qt write the size hints again before the move.
#include <QApplication>
#include <QPushButton>
#include <QRandomGenerator>
#include <QWidget>
#include <QWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString place = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    auto* button = new QPushButton(QStringLiteral("0"), &window);
    button->setGeometry(8, 8, 105, 25);
    window.setGeometry(317, 270, 123, 112);
    window.show();
    QObject::connect(button, &QPushButton::clicked, &window, [&window, place] {
        const QPoint corner(QRandomGenerator::global()->bounded(534),
                            QRandomGenerator::global()->bounded(401));
        QWindow* handle = window.windowHandle();
        if (place == QLatin1String("--place=geometry")) {
            const QMargins frame = handle->frameMargins();
            window.setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window.size()));
        } else if (place == QLatin1String("--place=frame")) {
            handle->setFramePosition(corner);
        } else {
            window.move(corner);
        }
    });
    return QApplication::exec();
}
