// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

namespace traven {

// On a Wayland session a program cannot place its own windows, and this game
// moves its window at every click: when an X display is there too
// (XWayland), it asks Qt for its X11 platform. A platform the user chose
// explicitly is left alone. Returns the platform to ask for, or empty.
QByteArray preferredPlatform(const QByteArray& qtPlatform, const QByteArray& waylandDisplay,
                             const QByteArray& x11Display);

// Applies that choice to this process before the application object exists.
void choosePlatform();

} // namespace traven
