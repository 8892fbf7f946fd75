// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "application.h"

#include "accessiblewindows.h"
#include "bridgenotices.h"
#include "commandline.h"
#include "displayfailure.h"
#include "errorreport.h"
#include "keyrepeat.h"
#include "platformchoice.h"
#include "playeroutput.h"
#include "translation.h"
#include "twips.h"
#include "usagetext.h"
#include "windowinstances.h"

#include <QApplication>
#include <QLocale>
#include <QStringList>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace traven {
namespace {

constexpr int kUsageExitStatus = 2;

int refuseCommandLine(const UsageError& error)
{
    tellPlayer(PlayerStream::Errors, usageErrorText(error));
    return kUsageExitStatus;
}

// What Qt left of the command line once it took its own options.
UsageError leftoverArguments()
{
    const QStringList arguments = QCoreApplication::arguments();
    std::vector<std::string> texts;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        texts.push_back(arguments[i].toStdString());
    return leftoverArgumentError({texts.begin(), texts.end()});
}

// Answers what the command line asks short of playing; the exit status, or
// -1 to play.
int answerCommandLine(const CommandLine& command)
{
    switch (command.action) {
    case CommandLine::Action::Help:
        tellPlayer(PlayerStream::Output, usageText());
        return 0;
    case CommandLine::Action::Version:
        tellPlayer(PlayerStream::Output,
                   QStringLiteral("traven %1\n").arg(QLatin1String(TRAVEN_DISPLAY_VERSION)));
        return 0;
    case CommandLine::Action::Error:
        return refuseCommandLine(command.error);
    case CommandLine::Action::Play:
        break;
    }
    return -1;
}

DisplayRequest displayRequest(const CommandLine& command)
{
    return {command.platform.empty() ? qEnvironmentVariable("QT_QPA_PLATFORM").toStdString()
                                     : command.platform,
            command.display.empty() ? qEnvironmentVariable("DISPLAY").toStdString()
                                    : command.display,
            qEnvironmentVariable("WAYLAND_DISPLAY").toStdString()};
}

} // namespace

int runApplication(int argc, char* argv[])
{
    loadTranslation();
    const CommandLine command =
        readCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
    if (const int status = answerCommandLine(command); status >= 0)
        return status;
    const DisplayRequest display = displayRequest(command);
#ifndef Q_OS_WIN
    // On Windows the desktop is always there.
    if (!namesADisplay(display)) {
        tellPlayer(PlayerStream::Errors,
                   describeDisplayFailure(display, false) + QLatin1Char('\n'));
        return kNoDisplayExitStatus;
    }
#endif

    choosePlatform();
    holdBackBridgeNotices();
    auto opening = std::make_unique<DisplayOpening>(display);
    scaleByWholeFactors();
    // Named before the application object exists: Qt tells a Wayland
    // desktop's portal the game's id as it starts, once.
    QApplication::setApplicationName(QStringLiteral("traven"));
    QApplication::setApplicationVersion(QStringLiteral(TRAVEN_DISPLAY_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TRAVEN_APP_ID));
    QApplication app(argc, argv);
    opening.reset();
    installTranslation();
    // The game's captions are Greek whatever the desktop's language. Qt
    // reports the default locale as the application's on the accessibility
    // bus, so a screen reader that picks its voice by that reads them in
    // Greek; the texts around the game follow the user's locale all the same.
    QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
    if (const UsageError error = leftoverArguments())
        return refuseCommandLine(error);

    askForKeyRepeatsWithoutReleases();
    installAccessibleWindows();
    WindowInstances windows(reportRunTimeFailure);
    windows.showForm1();
    return QApplication::exec();
}

} // namespace traven
