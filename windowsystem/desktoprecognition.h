// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QMargins>
#include <QString>

namespace traven {

// How a desktop reads a request to put a top-level window at a point.
enum class MoveRequest {
    // Qt's own request, off X11 (where the window system may not move it).
    QtOwn,
    // The frame's outer corner goes there, as the window's gravity asks.
    FrameCorner,
    // The client goes there, whatever the gravity, with the frame above and
    // left of it (i3, Enlightenment, labwc).
    ClientPlace,
};

struct DesktopTraits {
    MoveRequest request = MoveRequest::QtOwn;
    // The frame that the desktop draws and does not tell X of, in the
    // display's pixels; empty where X is told, or where it draws none.
    QMargins untoldFrame;
    // Whether that frame is labwc's, which its theme sets: the game reads
    // it from the user's files (labwctheme.h).
    bool drawsLabwcFrame = false;
    // Whether the game asks sway, whose socket SWAYSOCK names, to move it.
    bool asksSway = false;
    // Whether the desktop is wayfire, which moves the game's windows only
    // when its socket asks (wayfirewindowsystem.h).
    bool isWayfire = false;
};

// What the game knows of the desktop from Qt's platform, the X11 window
// manager's name (_NET_WM_NAME of its check window), XDG_CURRENT_DESKTOP and
// SWAYSOCK.
DesktopTraits recogniseDesktop(const QString& platform, const QString& windowManager,
                               const QByteArray& currentDesktop, const QByteArray& swaySocket);

} // namespace traven
