// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "windowsystem.h"

namespace traven {

// A window manager that puts the frame's corner where the window asks, as
// ICCCM's gravity has it; its frame is the one Qt reads from it. The first
// move goes through Qt, which tells the window manager the gravity in the
// size hints; every later one is a bare move request, since Qt would write
// the size hints again before each move, and the window manager then reads
// them again. The corner is asked in the display's pixels, so that it lands
// to the device pixel: Qt's frame margins are whole logical pixels, and a
// border of one device pixel at twice the resolution would put a corner
// computed from them half a pixel off.
class FrameCornerWindowSystem final : public WindowSystem {
public:
    QMargins frameBeforeShowing(const QWidget& window) const override;
    std::unique_ptr<QObject> watchFrame(const QWidget& window,
                                        std::function<void()> changed) const override;
    void moveFrameTo(QWidget& window, QPoint corner) override;

private:
    const QWidget* gravityToldFor_ = nullptr;
};

// A window manager that takes any point asked as the client's place, with
// its frame above and left of it (i3, Enlightenment, labwc): the window asks
// for its client's place, past the frame. The frame is the one that the
// window manager reports, or else the one that its frame window shows, or
// else the one that the desktop draws without telling X; the same frame
// places the window and keeps it on the screen.
class ClientPlaceWindowSystem final : public WindowSystem {
public:
    // untoldFrame in the display's pixels.
    explicit ClientPlaceWindowSystem(QMargins untoldFrame) : untoldFrame_(untoldFrame) {}

    QMargins frameMargins(const QWidget& window) const override;
    QMargins frameBeforeShowing(const QWidget& window) const override;
    std::unique_ptr<QObject> watchFrame(const QWidget& window,
                                        std::function<void()> changed) const override;
    void moveFrameTo(QWidget& window, QPoint corner) override;

private:
    QMargins frameInDisplayPixels(const QWidget& window) const;

    QMargins untoldFrame_;
};

} // namespace traven
