// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "controls.h"

#include <QLabel>
#include <QPalette>

namespace traven {

QFont sansSerifStandIn(qreal points, bool italic)
{
    QFont font;
#ifdef Q_OS_WIN
    // Windows' MS Sans Serif is a bitmap font of a few sizes; Microsoft Sans
    // Serif is its scalable form, with the Greek letters, on every Windows
    // since 2000. Wine has neither, and the Linux fonts beside its own.
    font.setFamilies({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("MS Sans Serif"),
                      QStringLiteral("DejaVu Sans")});
#else
    // DejaVu Sans is on every Debian desktop and has the Greek capitals.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
#endif
    font.setPointSizeF(points);
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

void setBackground(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void setTextColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    widget.setPalette(palette);
}

void offerNoMaximize(QWidget& window)
{
    window.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void fixSize(QWidget& window, QSize size)
{
    window.setFixedSize(size);
    // Qt hands a base size to the native window only once that exists.
    window.winId();
    window.setBaseSize(size);
}

QLabel* addLabel(QWidget& window, const char* name, const QString& caption, const TwipsRect& bounds,
                 const QColor& background)
{
    auto* label = new QLabel(&window);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(caption);
    label->setGeometry(toPixels(bounds, window));
    setBackground(*label, background);
    return label;
}

} // namespace traven
