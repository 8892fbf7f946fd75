// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "keyrepeat.h"

#include <QGuiApplication>

// Xlib's macros (None, Bool, Status) clash with Qt's names: included last.
#include <X11/XKBlib.h>

namespace traven {

void askForKeyRepeatsWithoutReleases()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr)
        return;
    // The setting belongs to this client's connection, the one Qt reads.
    Bool supported = False;
    XkbSetDetectableAutoRepeat(x11->display(), True, &supported);
}

} // namespace traven
