// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "windowsystem.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace traven {

class SwayConnection;

// Under sway, whose XWayland keeps a floating window where sway put it, the
// game asks sway itself. An X11 request would not help there: sway answers
// it by centring the window again. Where SWAYSOCK names a sway that does not
// manage the game's windows (a terminal or tmux started under sway, running
// a nested X server), sway refuses the first move, and from then on the X11
// way moves them; so it does once the connection has closed, or when sway
// has not answered the first move in time. The move that sway did not make
// is then made the X11 way.
class SwayWindowSystem final : public WindowSystem {
public:
    SwayWindowSystem(std::unique_ptr<WindowSystem> x11, std::unique_ptr<SwayConnection> sway);
    ~SwayWindowSystem() override;

    QMargins frameMargins(const QWidget& window) const override;
    QMargins frameBeforeShowing(const QWidget& window) const override;
    std::unique_ptr<QObject> watchFrame(const QWidget& window,
                                        std::function<void()> changed) const override;
    void moveFrameTo(QWidget& window, QPoint corner) override;
    void bringToFront(QWidget& window) override;

private:
    enum class Mover { NotKnownYet, Sway, X11 };
    void answered(bool moved);
    void turnToX11(const char* why);

    std::unique_ptr<WindowSystem> x11_;
    std::unique_ptr<SwayConnection> sway_;
    Mover mover_ = Mover::NotKnownYet;
    QTimer answerDeadline_;
    QPointer<QWidget> lastMoved_;
    QPoint lastCorner_;
};

} // namespace traven
