// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

namespace traven {

class WindowInstances;

// The whole program: the application object, the main window at its place,
// the event loop. Returns the exit status.
//
// `prepare` runs once the windows exist, before the main window shows; the
// program passes none, a test build uses it to start from a broken caption.
int runApplication(int argc, char* argv[],
                   const std::function<void(WindowInstances&)>& prepare = {});

} // namespace traven
