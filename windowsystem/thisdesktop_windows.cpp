// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

// The window system on Windows. Windows places a window where Qt asks; there
// is one platform to choose, and a held key repeats without releases
// already. What Qt does not know is the frame as the player sees it.
#include "keyrepeat.h"
#include "platformchoice.h"
#include "windowsystem.h"
#include "windowsystemlog.h"

#include <QWidget>
#include <QWindow>

#include <windows.h>

#include <dwmapi.h>

namespace traven {
namespace {

// The frame that the screen shows around a window, in the screen's pixels:
// where the desktop window manager draws the frames, its bounds, which leave
// out the invisible borders for resizing that Windows 10 and 11 put around a
// window; without it (wine, or a Windows that composes nothing), the
// window's rectangle, whose borders are all drawn.
RECT shownFrame(HWND window)
{
    RECT frame{};
    if (DwmGetWindowAttribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, &frame, sizeof frame) != S_OK)
        GetWindowRect(window, &frame);
    return frame;
}

// Qt's frame is the whole window less what it takes for invisible borders,
// which Windows 10 and 11 have; the shown frame is the one that a jump must
// keep on the screen and put at its corner.
class WindowsWindowSystem final : public WindowSystem {
public:
    QMargins frameMargins(const QWidget& window) const override
    {
        const QWindow* handle = window.windowHandle();
        if (handle == nullptr)
            return {};
        const auto hwnd = reinterpret_cast<HWND>(handle->winId());
        const RECT frame = shownFrame(hwnd);
        RECT client{};
        GetClientRect(hwnd, &client);
        POINT origin{0, 0};
        ClientToScreen(hwnd, &origin);
        return toldFrame(
            inLogicalPixels(QMargins(int(origin.x - frame.left), int(origin.y - frame.top),
                                     int(frame.right - (origin.x + client.right)),
                                     int(frame.bottom - (origin.y + client.bottom))),
                            window),
            "the frame that Windows shows, in logical pixels");
    }

    void moveFrameTo(QWidget& window, QPoint corner) override
    {
        QWindow* handle = window.windowHandle();
        const QMargins qt = handle->frameMargins();
        const QMargins shown = frameMargins(window);
        handle->setFramePosition(corner + QPoint(shown.left() - qt.left(), shown.top() - qt.top()));
    }
};

} // namespace

std::unique_ptr<WindowSystem> windowSystemOfThisDesktop()
{
    qCDebug(windowSystemLog) << "moves: Qt's own requests, to the frame that Windows shows";
    return std::make_unique<WindowsWindowSystem>();
}

void choosePlatform() {}

void askForKeyRepeatsWithoutReleases() {}

} // namespace traven
