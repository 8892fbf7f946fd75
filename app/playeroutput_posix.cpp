// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "playeroutput.h"

#include <cstdio>

namespace traven {

void tellPlayer(PlayerStream stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream == PlayerStream::Output ? stdout : stderr);
}

} // namespace traven
