// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

namespace traven {

// The program's icon, also the main window's: the 32 x 32 picture, and the
// same picture at 64 and 128 pixels with each pixel a square, as the icon
// theme installs it, so that a taskbar on a high-density screen shows it sharp.
QIcon appIcon();

} // namespace traven
