// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

// The window system on Windows: Qt's own. Windows places a window's frame
// where Qt asks and tells Qt the frame, so no request goes past Qt; there is
// one platform to choose, and a held key repeats without releases already.
#include "keyrepeat.h"
#include "platformchoice.h"
#include "windowsystem.h"

namespace traven {

std::unique_ptr<WindowSystem> windowSystemOfThisDesktop()
{
    return std::make_unique<QtWindowSystem>();
}

void choosePlatform() {}

void askForKeyRepeatsWithoutReleases() {}

} // namespace traven
