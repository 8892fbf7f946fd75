// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "application.h"

#include "accessiblewindows.h"
#include "errorreport.h"
#include "platformchoice.h"
#include "windowinstances.h"

#include <QApplication>

namespace traven {

int runApplication(int argc, char* argv[], const std::function<void(WindowInstances&)>& prepare)
{
    choosePlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("traven"));
    QApplication::setApplicationVersion(QStringLiteral(TRAVEN_DISPLAY_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TRAVEN_APP_ID));

    installAccessibleWindows();
    WindowInstances windows(reportRunTimeFailure);
    if (prepare)
        prepare(windows);
    windows.form1().show();
    return QApplication::exec();
}

} // namespace traven
