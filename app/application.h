// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace traven {

// The whole program: the application object, the main window at its place,
// the event loop. Returns the exit status.
int runApplication(int argc, char* argv[]);

} // namespace traven
