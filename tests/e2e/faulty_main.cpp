// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

// A test build of the game whose click count starts as a caption that does not
// read as a number, the Greek word for ten, so that its first click goes to
// the run-time error report, which names the caption.
#include "application.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace {

// Runs as the application object is made, before the game makes its windows:
// the caption changes at the event loop's first turn, before the window
// manager has shown the window, let alone taken a click on it.
void startFromABrokenCaption()
{
    QTimer::singleShot(0, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* command1 = window->findChild<QPushButton*>(QStringLiteral("command1")))
                command1->setText(QStringLiteral("ΔΕΚΑ"));
        }
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startFromABrokenCaption)

int main(int argc, char* argv[])
{
    return traven::runApplication(argc, argv);
}
