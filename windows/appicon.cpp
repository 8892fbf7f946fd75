// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "appicon.h"

#include <QImage>
#include <QPixmap>

namespace traven {
namespace {
#include "traven.xpm"
}

QIcon appIcon()
{
    const QImage picture(traven_xpm);
    QIcon icon;
    // Fast scaling repeats the nearest pixel without blending: at 64 each becomes 2 x 2, at 128 it
    // becomes 4 x 4.
    for (const int size : {32, 64, 128})
        icon.addPixmap(QPixmap::fromImage(
            picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    return icon;
}

} // namespace traven
