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
#include "windowsystemlog.h"
#include "x11display.h"
#include "x11windowsystems.h"

#include <QGuiApplication>

namespace traven {
namespace {

// Turns what the desktop tells of itself into the one WindowSystem that the game uses.
// windowSystemOfThisDesktop gathers the names and sockets, has recogniseDesktop make traits of
// them, and fills in labwc's frame where it applies. Wayfire is then served by its own class
// alone; any other desktop gets an X11 way from here, which sway's window system wraps where
// sway's socket opens. The traits must be complete before this function runs, since untoldFrame is
// handed over as the window system is made.
std::unique_ptr<WindowSystem> x11WindowSystem(const DesktopTraits& traits)
{
    switch (traits.request) {
    case MoveRequest::QtOwn:
        break;
    case MoveRequest::FrameCorner:
        qCDebug(windowSystemLog) << "moves: X11 requests for the frame's corner, as the "
                                    "window's gravity asks";
        return std::make_unique<FrameCornerWindowSystem>();
    case MoveRequest::ClientPlace:
        qCDebug(windowSystemLog) << "moves: X11 requests for the client's place, past the frame";
        return std::make_unique<ClientPlaceWindowSystem>(traits.untoldFrame);
    }
    qCDebug(windowSystemLog) << "moves: Qt's own requests";
    return std::make_unique<QtWindowSystem>();
}

// What the game made of the desktop, for the diagnostics.
const char* described(const DesktopTraits& traits)
{
    // The named desktops come before the request, which would describe them only in general:
    // traits with drawsLabwcFrame and ClientPlace are told as labwc, not as a window manager that
    // places the client.
    if (traits.isWayfire)
        return "wayfire";
    if (traits.drawsLabwcFrame)
        return "labwc, whose frame its theme sets";
    switch (traits.request) {
    case MoveRequest::QtOwn:
        break;
    case MoveRequest::FrameCorner:
        return "a window manager that places the frame as the window's gravity asks";
    case MoveRequest::ClientPlace:
        return "a window manager that places the client where a window asks";
    }
    return "no X11 window manager";
}

} // namespace

std::unique_ptr<WindowSystem> windowSystemOfThisDesktop()
{
    const QByteArray swaySocket = qgetenv("SWAYSOCK");
    const QString windowManager = windowManagerName();
    const QByteArray currentDesktop = qgetenv("XDG_CURRENT_DESKTOP");
    DesktopTraits traits = recogniseDesktop(QGuiApplication::platformName(), windowManager,
                                            currentDesktop, swaySocket);
    qCDebug(windowSystemLog).nospace()
        << "desktop: Qt's platform " << QGuiApplication::platformName()
        << ", the X11 window manager " << windowManager << ", XDG_CURRENT_DESKTOP "
        << currentDesktop << ", SWAYSOCK " << swaySocket;
    qCDebug(windowSystemLog).nospace()
        << "recognised: " << described(traits) << (traits.asksSway ? ", with sway's socket" : "");
    // Only here are the traits changed after recognition, and it must come before x11WindowSystem
    // reads untoldFrame.
    if (traits.drawsLabwcFrame) {
        const LabwcTheme theme = readLabwcTheme(labwcPlaces());
        traits.untoldFrame = labwcFrame(theme, labwcFontHeight);
    }
    if (traits.isWayfire) {
        const QString path = qEnvironmentVariable("WAYFIRE_SOCKET");
        // An unset WAYFIRE_SOCKET and a refused connection both end as null, and the log below
        // tells them apart by the path. A socket that is not null may still be connecting: its
        // requests are kept until it is connected.
        std::unique_ptr<WayfireConnection> socket =
            path.isEmpty() ? nullptr : WayfireConnection::open(path);
        if (socket)
            qCDebug(windowSystemLog) << "moves: wayfire's socket" << path;
        else
            qCDebug(windowSystemLog) << "moves: none, wayfire moves a window only when its "
                                        "socket asks, and WAYFIRE_SOCKET"
                                     << (path.isEmpty() ? "is not set" : "could not be reached");
        // Returns even with a null socket, in which case moves do nothing. Going on to the X11
        // ways instead would send wayfire the requests that shift its windows.
        return std::make_unique<WayfireWindowSystem>(std::move(socket));
    }
    // Made before sway is tried, as it is needed either way: inside SwayWindowSystem as the
    // fallback, or alone.
    std::unique_ptr<WindowSystem> x11 = x11WindowSystem(traits);
    if (traits.asksSway) {
        if (std::unique_ptr<SwayConnection> sway = SwayConnection::open(swaySocket)) {
            qCDebug(windowSystemLog) << "moves: sway's socket" << swaySocket
                                     << "while sway answers that it moved the window, "
                                        "X11's requests once it does not";
            // x11 is given away only once the connection exists, so after a failed open it is
            // still whole for the return at the end.
            return std::make_unique<SwayWindowSystem>(std::move(x11), std::move(sway));
        }
        qCDebug(windowSystemLog) << "sway's socket" << swaySocket
                                 << "could not be reached: X11's requests only";
    }
    return x11;
}

} // namespace traven
