// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace traven {

// An X server repeats a held key as a release and a press, again and again.
// Qt tells such a repeat from a real press only by finding the next press
// already in its queue; on a busy machine it is not there yet, and each
// repeat of a held Space became one more click. XKB's detectable auto-repeat
// has the server send repeats as presses alone, which a push button ignores
// until the one real release: one press, one click. Does nothing off X11.
void askForKeyRepeatsWithoutReleases();

} // namespace traven
