// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

// What keeps a label's caption from showing whole: a letter its font lacks,
// or text that, word-wrapped, needs more room than the label has.
#pragma once

#include <QFontMetrics>
#include <QLabel>

inline QString captionProblem(const QLabel& label)
{
    const QFontMetrics metrics(label.font());
    for (const QChar letter : label.text()) {
        if (!metrics.inFont(letter))
            return QStringLiteral("no glyph for %1").arg(letter);
    }
    // Laid out as the label itself lays it out.
    const int flags =
        static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = metrics.boundingRect(label.contentsRect(), flags, label.text());
    if (!label.contentsRect().contains(needed))
        return QStringLiteral("\"%1\" needs %2x%3")
            .arg(label.text())
            .arg(needed.width())
            .arg(needed.height());
    return {};
}
