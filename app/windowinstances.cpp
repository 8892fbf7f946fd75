// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "windowinstances.h"

namespace traven {

WindowInstances::WindowInstances(FailureReport report) : platform_(form1_, form2_)
{
    bindCommand1(form1_, platform_, std::move(report));
}

} // namespace traven
