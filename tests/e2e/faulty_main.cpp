// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

// A test build of the game whose click count starts as a caption that does not
// read as a number, the Greek word for ten, so that its first click goes to
// the run-time error report, which names the caption.
#include "application.h"
#include "windowinstances.h"

#include <QPushButton>

int main(int argc, char* argv[])
{
    return traven::runApplication(argc, argv, [](traven::WindowInstances& windows) {
        windows.form1().command1->setText(QStringLiteral("ΔΕΚΑ"));
    });
}
