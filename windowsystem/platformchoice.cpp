// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "platformchoice.h"

#include <QtGlobal>

namespace traven {

QByteArray preferredPlatform(const QByteArray& qtPlatform, const QByteArray& waylandDisplay,
                             const QByteArray& x11Display)
{
    // An empty variable counts the same as an unset one, since qgetenv returns an empty array for
    // both.
    if (!qtPlatform.isEmpty() || waylandDisplay.isEmpty() || x11Display.isEmpty())
        return {};
    return QByteArrayLiteral("xcb");
}

void choosePlatform()
{
    const QByteArray platform = preferredPlatform(qgetenv("QT_QPA_PLATFORM"),
                                                  qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"));
    // An empty answer must leave the variable untouched, or a platform the user set would be
    // overwritten with nothing.
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace traven
