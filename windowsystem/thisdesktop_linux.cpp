// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

// The window system of a Linux desktop, chosen from what it tells of itself.
#include "windowsystem.h"

#include "desktoprecognition.h"
#include "labwctheme.h"
#include "swayconnection.h"
#include "swaywindowsystem.h"
#include "wayfireconnection.h"
#include "wayfirewindowsystem.h"
#include "x11display.h"
#include "x11windowsystems.h"

#include <QGuiApplication>

namespace traven {
namespace {

std::unique_ptr<WindowSystem> x11WindowSystem(const DesktopTraits& traits)
{
    switch (traits.request) {
    case MoveRequest::QtOwn:
        break;
    case MoveRequest::FrameCorner:
        return std::make_unique<FrameCornerWindowSystem>();
    case MoveRequest::ClientPlace:
        return std::make_unique<ClientPlaceWindowSystem>(traits.untoldFrame);
    }
    return std::make_unique<QtWindowSystem>();
}

} // namespace

std::unique_ptr<WindowSystem> windowSystemOfThisDesktop()
{
    const QByteArray swaySocket = qgetenv("SWAYSOCK");
    DesktopTraits traits = recogniseDesktop(QGuiApplication::platformName(), windowManagerName(),
                                            qgetenv("XDG_CURRENT_DESKTOP"), swaySocket);
    if (traits.drawsLabwcFrame) {
        const LabwcTheme theme = readLabwcTheme(labwcPlaces());
        traits.untoldFrame = labwcFrame(theme, labwcFontHeight);
    }
    if (traits.isWayfire) {
        const QString socket = qEnvironmentVariable("WAYFIRE_SOCKET");
        return std::make_unique<WayfireWindowSystem>(
            socket.isEmpty() ? nullptr : WayfireConnection::open(socket));
    }
    std::unique_ptr<WindowSystem> x11 = x11WindowSystem(traits);
    if (traits.asksSway) {
        if (std::unique_ptr<SwayConnection> sway = SwayConnection::open(swaySocket))
            return std::make_unique<SwayWindowSystem>(std::move(x11), std::move(sway));
    }
    return x11;
}

} // namespace traven
