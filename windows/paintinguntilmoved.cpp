// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "paintinguntilmoved.h"

#include <QEvent>
#include <QWidget>

namespace traven {

PaintingUntilMoved::PaintingUntilMoved(QWidget& window, std::chrono::milliseconds longestHold)
    : QObject(&window), window_(window)
{
    longest_.setInterval(longestHold);
    connect(&longest_, &QTimer::timeout, this, &PaintingUntilMoved::release);
    window_.installEventFilter(this);
}

void PaintingUntilMoved::holdUntilMoved()
{
    window_.setUpdatesEnabled(false);
    longest_.start();
}

bool PaintingUntilMoved::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::Move && longest_.isActive())
        release();
    return false;
}

void PaintingUntilMoved::release()
{
    longest_.stop();
    // The whole window, with all that changed meanwhile, at once: the
    // update that enabling it asks for would wait for another event.
    window_.setUpdatesEnabled(true);
    window_.repaint();
}

} // namespace traven
