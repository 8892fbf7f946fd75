// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "appicon.h"

#include <QPixmap>

namespace traven {
namespace {
#include "traven.xpm"
}

QIcon appIcon()
{
    return QIcon(QPixmap(traven_xpm));
}

} // namespace traven
