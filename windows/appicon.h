// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

namespace traven {

// The program's 32 x 32 icon, also the main window's.
QIcon appIcon();

} // namespace traven
