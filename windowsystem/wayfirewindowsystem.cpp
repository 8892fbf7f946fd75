// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "wayfirewindowsystem.h"

#include "wayfireconnection.h"
#include "windowsystemlog.h"
#include "x11display.h"

#include <QCoreApplication>
#include <QWidget>

#include <cmath>

namespace traven {

WayfireWindowSystem::WayfireWindowSystem(std::unique_ptr<WayfireConnection> socket)
    : socket_(std::move(socket))
{
}

WayfireWindowSystem::~WayfireWindowSystem() = default;

QMargins WayfireWindowSystem::frameMargins(const QWidget& window) const
{
    if (!socket_)
        return {};
    const std::optional<WayfireView> view =
        socket_->view(QCoreApplication::applicationPid(), window.windowTitle());
    if (!view)
        return {};
    const QRect& frame = view->frame;
    const QRect& client = view->client;
    // In the window's logical pixels, rounded out.
    const qreal scale = window.devicePixelRatioF();
    const auto out = [scale](int pixels) { return int(std::ceil(pixels / scale)); };
    return toldFrame({out(client.left() - frame.left()), out(client.top() - frame.top()),
                      out(frame.right() - client.right()), out(frame.bottom() - client.bottom())},
                     "wayfire's view: its geometry less its base-geometry, in logical pixels");
}

void WayfireWindowSystem::moveFrameTo(QWidget& window, QPoint corner)
{
    if (!socket_)
        return;
    const std::optional<WayfireView> view =
        socket_->view(QCoreApplication::applicationPid(), window.windowTitle());
    if (!view) {
        qCDebug(windowSystemLog) << "wayfire lists no view of this process titled"
                                 << window.windowTitle() << ": no move";
        return;
    }
    socket_->configureView(view->id, QRect(inDisplayPixels(corner, window), view->frame.size()));
}

} // namespace traven
