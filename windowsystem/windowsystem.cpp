// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "windowsystem.h"

#include "windowsystemlog.h"

#include <QWidget>
#include <QWindow>

#include <cmath>

namespace traven {

QMargins WindowSystem::frameMargins(const QWidget& window) const
{
    // Read from the window system each time: a widget's own copy is renewed
    // only when the window moves, and a window manager that decorates the
    // window after it first appears (fluxbox) would leave it empty.
    const QWindow* handle = window.windowHandle();
    return toldFrame(handle == nullptr ? QMargins() : handle->frameMargins(),
                     "Qt, which reads the window manager's, in logical pixels");
}

QMargins WindowSystem::toldFrame(QMargins frame, const char* source) const
{
    if (frame != lastToldFrame_ || qstrcmp(source, lastFrameSource_) != 0) {
        qCDebug(windowSystemLog).nospace()
            << "frame " << frame.left() << ", " << frame.top() << ", " << frame.right() << ", "
            << frame.bottom() << " (left, top, right, bottom) from " << source;
        lastToldFrame_ = frame;
        lastFrameSource_ = source;
    }
    return frame;
}

QMargins WindowSystem::frameBeforeShowing(const QWidget&) const
{
    return {};
}

std::unique_ptr<QObject> WindowSystem::watchFrame(const QWidget&, std::function<void()>) const
{
    return {};
}

void WindowSystem::bringToFront(QWidget& window)
{
    window.raise();
    window.activateWindow();
}

QMargins inLogicalPixels(QMargins frame, const QWidget& window)
{
    const qreal scale = window.devicePixelRatioF();
    const auto out = [scale](int pixels) { return int(std::ceil(pixels / scale)); };
    return {out(frame.left()), out(frame.top()), out(frame.right()), out(frame.bottom())};
}

void QtWindowSystem::moveFrameTo(QWidget& window, QPoint corner)
{
    window.windowHandle()->setFramePosition(corner);
}

} // namespace traven
