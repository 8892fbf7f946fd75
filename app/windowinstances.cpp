// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "windowinstances.h"

namespace traven {

WindowInstances::WindowInstances(FailureReport report) : platform_(form1_, form2_)
{
    bindCommand1(form1_, platform_, std::move(report));
}

void WindowInstances::showForm1()
{
    form1_.show();
    if (windowSystem_)
        return;
    // Chosen once the window is on the desktop, as the desktop then is.
    windowSystem_ = windowSystemOfThisDesktop();
    platform_.useWindowSystem(*windowSystem_);
    form2_.useWindowSystem(*windowSystem_);
}

} // namespace traven
