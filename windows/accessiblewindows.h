// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace traven {

// Tells assistive technology what the two windows are: the main window a
// frame, the result window an alert, whose labels a screen reader reads out
// when it opens. Call once, before the windows exist.
void installAccessibleWindows();

class Form2;

// Asks a screen reader to say the result that the result window shows, in
// its reading order, once the window is active, after the screen reader has
// said the window itself. Orca 48 reads only the labels of three words or more of
// a new alert, which leaves out the count and "ΚΛΙΚ"; an announcement (Qt 6.8
// and later) has it say all. Before Qt 6.8 there is no announcement, and Orca
// 43, which goes with it, reads every label anyway.
void announceResult(Form2& form2);

} // namespace traven
