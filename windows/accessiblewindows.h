// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace traven {

// Tells assistive technology what the two windows are: the main window a
// frame, the result window an alert, whose labels a screen reader reads out
// when it opens. Call once, before the windows exist.
void installAccessibleWindows();

} // namespace traven
