// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "x11display.h"

#include <QGuiApplication>
#include <QWidget>

// Xlib's macros (None, Bool, Status) clash with Qt's names: included last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>

namespace traven {
namespace {

// One property's value, of that type, or empty.
QByteArray property(Display* display, Window window, const char* name, Atom type)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    QByteArray value;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, type,
                           &actualType, &format, &items, &after, &data) == Success &&
        data != nullptr && actualType == type)
        // Xlib hands 32-bit items over as longs.
        value = QByteArray(
            reinterpret_cast<const char*>(data),
            static_cast<qsizetype>(items * (format == 32 ? sizeof(long) : unsigned(format / 8))));
    if (data != nullptr)
        XFree(data);
    return value;
}

Display* qtDisplay()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->display();
}

} // namespace

QString windowManagerName()
{
    Display* display = qtDisplay();
    if (display == nullptr)
        return {};
    const QByteArray check =
        property(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.size() != sizeof(Window))
        return {};
    Window wm = 0;
    std::memcpy(&wm, check.constData(), sizeof wm);
    return QString::fromUtf8(
        property(display, wm, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False)));
}

QMargins reportedFrame(unsigned long window)
{
    Display* display = qtDisplay();
    if (display == nullptr)
        return {};
    const QByteArray value = property(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (value.size() != 4 * sizeof(long))
        return {};
    long extents[4] = {};
    std::memcpy(extents, value.constData(), sizeof extents);
    const auto [left, right, top, bottom] = extents;
    return {int(left), int(top), int(right), int(bottom)};
}

QMargins reparentingFrame(unsigned long window)
{
    Display* display = qtDisplay();
    if (display == nullptr)
        return {};
    Window frame = window;
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, frame, &root, &parent, &children, &count) == 0)
            return {};
        if (children != nullptr)
            XFree(children);
        if (parent == root)
            break;
        frame = parent;
    }
    if (frame == window)
        return {};
    XWindowAttributes outer;
    XWindowAttributes client;
    int x = 0;
    int y = 0;
    Window child = 0;
    if (XGetWindowAttributes(display, frame, &outer) == 0 ||
        XGetWindowAttributes(display, window, &client) == 0 ||
        XTranslateCoordinates(display, window, frame, 0, 0, &x, &y, &child) == 0)
        return {};
    return {x, y, outer.width - x - client.width, outer.height - y - client.height};
}

bool moveX11Window(unsigned long window, QPoint pixels)
{
    Display* display = qtDisplay();
    if (display == nullptr)
        return false;
    XMoveWindow(display, window, pixels.x(), pixels.y());
    XFlush(display);
    return true;
}

QPoint inDisplayPixels(QPoint point, const QWidget& window)
{
    const qreal scale = window.devicePixelRatioF();
    return {qRound(point.x() * scale), qRound(point.y() * scale)};
}

} // namespace traven
