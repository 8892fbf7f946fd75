// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "windowsystem.h"

#include <QHash>
#include <QJsonObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace traven {

class WayfireConnection;
struct WayfireView;

// Under wayfire, whose XWayland (0.10) does not move a mapped X11 window
// that asks to move, but shifts it by the frame that its decoration draws
// instead, up and left at every request: the game never asks X11. Where
// wayfire's socket is open (its ipc and ipc-rules plugins), the game asks
// wayfire there, with the frame that wayfire tells of; where it is not, or
// wayfire stops answering, the window stays where wayfire put it.
//
// Nothing waits on wayfire: the views are listed once, then kept as
// wayfire's events tell of them (or listed again after each move, where
// wayfire sends no events), and each jump is one request. A jump asked
// before the game's view is known waits for it, the latest one only.
class WayfireWindowSystem final : public WindowSystem {
public:
    // socket may be null.
    explicit WayfireWindowSystem(std::unique_ptr<WayfireConnection> socket);
    ~WayfireWindowSystem() override;

    QMargins frameMargins(const QWidget& window) const override;
    void moveFrameTo(QWidget& window, QPoint corner) override;

private:
    std::optional<WayfireView> viewOf(const QWidget& window) const;
    void keep(const QJsonObject& view);
    void moveWaitingWindow();
    void configure(const WayfireView& view, QWidget& window, QPoint corner);

    std::unique_ptr<WayfireConnection> socket_;
    // wayfire's views by id, as last told.
    QHash<qint64, QJsonObject> views_;
    bool watching_ = false;
    // The jump asked before its window's view was known.
    QPointer<QWidget> waitingWindow_;
    QPoint waitingCorner_;
};

} // namespace traven
