// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "desktoprecognition.h"

#include <QList>

namespace traven {
namespace {

// XWayland's window manager under a wlroots compositor names itself so.
const QLatin1String kWlrootsWindowManager("wlroots wm");

bool namesDesktop(const QByteArray& currentDesktop, const char* name)
{
    // A colon-separated list, the most specific name first.
    const QList<QByteArray> names = currentDesktop.split(':');
    return names.contains(QByteArray(name));
}

} // namespace

DesktopTraits recogniseDesktop(const QString& platform, const QString& windowManager,
                               const QByteArray& currentDesktop, const QByteArray& swaySocket)
{
    DesktopTraits traits;
    if (platform != QLatin1String("xcb"))
        return traits;
    traits.request = MoveRequest::FrameCorner;
    traits.asksSway = !swaySocket.isEmpty();
    if (windowManager == QLatin1String("i3") || windowManager == QLatin1String("Enlightenment")) {
        traits.request = MoveRequest::ClientPlace;
    } else if (windowManager == kWlrootsWindowManager && namesDesktop(currentDesktop, "labwc")) {
        traits.request = MoveRequest::ClientPlace;
        traits.drawsLabwcFrame = true;
    } else if (windowManager == kWlrootsWindowManager && namesDesktop(currentDesktop, "wayfire")) {
        traits.isWayfire = true;
    }
    return traits;
}

} // namespace traven
