// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "windowsystem.h"

#include <QList>
#include <QWidget>

// A desktop that draws a frame of a given size and records what it is asked;
// a move puts the client past the frame, as a real one would.
class FakeWindowSystem final : public traven::WindowSystem {
public:
    explicit FakeWindowSystem(QMargins frame = {}) : frame_(frame) {}

    QMargins frameMargins(const QWidget&) const override { return frame_; }
    void moveFrameTo(QWidget& window, QPoint corner) override
    {
        moves.append(corner);
        window.move(corner + QPoint(frame_.left(), frame_.top()));
    }
    void bringToFront(QWidget& window) override { raised.append(&window); }

    QList<QPoint> moves;
    QList<const QWidget*> raised;

private:
    QMargins frame_;
};
