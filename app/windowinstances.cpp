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
    // Chosen before the window first shows, so that it shows where the
    // desktop's frame fits.
    if (!windowSystem_) {
        windowSystem_ = windowSystemOfThisDesktop();
        platform_.useWindowSystem(*windowSystem_);
        form2_.useWindowSystem(*windowSystem_);
    }
    form1_.show();
}

} // namespace traven
