// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "x11display.h"

#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

// Xlib's macros (None, Bool, Status) clash with Qt's names: included last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>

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
    // The length of 1024 counts 32-bit units, so at most 1024 atoms or 4096 bytes of text come
    // back. A property of another type still gives Success, but with no items, hence the check of
    // actualType.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, type,
                           &actualType, &format, &items, &after, &data) == Success &&
        data != nullptr && actualType == type)
        // Xlib hands 32-bit items over as longs.
        value = QByteArray(
            reinterpret_cast<const char*>(data),
            static_cast<qsizetype>(items * (format == 32 ? sizeof(long) : unsigned(format / 8))));
    // Outside the check above, since Xlib also allocates a buffer for a property whose type was
    // refused.
    if (data != nullptr)
        XFree(data);
    return value;
}

Display* qtDisplay()
{
    // Null when Qt runs on another platform than X11, so callers test for it before any Xlib call.
    // Qt owns this connection: it must not be closed here.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->display();
}

// Whether the window manager lists the atom in _NET_SUPPORTED.
bool windowManagerSupports(Display* display, const char* name)
{
    const QByteArray supported =
        property(display, DefaultRootWindow(display), "_NET_SUPPORTED", XA_ATOM);
    const Atom wanted = XInternAtom(display, name, False);
    // Atom is as wide as the longs that property stored: with 8-byte longs, three atoms fill 24
    // bytes and are read at 0, 8 and 16.
    for (qsizetype at = 0; at + qsizetype(sizeof(Atom)) <= supported.size(); at += sizeof(Atom)) {
        Atom atom = 0;
        std::memcpy(&atom, supported.constData() + at, sizeof atom);
        if (atom == wanted)
            return true;
    }
    return false;
}

QMargins frameExtents(Display* display, Window window)
{
    const QByteArray value = property(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    // Four items of a long each, so 32 bytes where a long has 8, although the format says 32 bits.
    // A missing property is empty and ends here too.
    if (value.size() != 4 * sizeof(long))
        return {};
    long extents[4] = {};
    std::memcpy(extents, value.constData(), sizeof extents);
    // The property's order is left, right, top, bottom, but QMargins takes left, top, right,
    // bottom: 1, 2, 20, 4 becomes QMargins(1, 20, 2, 4).
    const auto [left, right, top, bottom] = extents;
    return {int(left), int(top), int(right), int(bottom)};
}

// Hears of _NET_FRAME_EXTENTS changing on one window among the events that
// Qt reads, and leaves them all to Qt.
class ReportedFrameWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    ReportedFrameWatch(Window window, Atom frameExtents, std::function<void()> changed)
        : window_(window), frameExtents_(frameExtents), changed_(std::move(changed))
    {
        // The base class's destructor removes the filter again, so destroying the object ends the
        // watch.
        qGuiApp->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit only marks an event that a client sent with SendEvent; masking it off lets
        // those match as well.
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        // This object is the timer's context, so a call still pending when the watch is destroyed
        // is dropped.
        if (notify->window == window_ && notify->atom == frameExtents_)
            // Qt reads the new frame as it handles this event, after the
            // filters.
            QTimer::singleShot(0, this, changed_);
        return false;
    }

private:
    Window window_;
    Atom frameExtents_;
    std::function<void()> changed_;
};

} // namespace

QString windowManagerName()
{
    Display* display = qtDisplay();
    if (display == nullptr)
        return {};
    const QByteArray check =
        property(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    // Without exactly one window id on the root there is no window to ask for a name.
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
    return frameExtents(display, window);
}

QMargins requestedFrame(unsigned long window, int waitMs)
{
    // Tested first, so that a window manager that does not list the request costs neither a second
    // connection nor the wait.
    Display* qt = qtDisplay();
    if (qt == nullptr || !windowManagerSupports(qt, "_NET_REQUEST_FRAME_EXTENTS"))
        return {};
    // The answer is read on a connection of its own: Qt reads every event
    // on its own connection, and this wait comes before its event loop runs.
    Display* display = XOpenDisplay(DisplayString(qt));
    if (display == nullptr)
        return {};
    const Atom extentsAtom = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    // Selected before the request goes out, or a quick answer could change the property unheard.
    // Event masks are kept per client, so Qt's own selection on the window stays as it was.
    XSelectInput(display, window, PropertyChangeMask);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    // Sent to the root with the substructure masks, which is how a client message reaches the
    // window manager.
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XSync(display, False);
    // The property may be there already, and then the loop is skipped.
    QMargins frame = frameExtents(display, window);
    const QDeadlineTimer deadline(waitMs);
    while (frame.isNull() && !deadline.hasExpired()) {
        // Polls only when Xlib's queue is empty: an event that Xlib has already read would not
        // wake the socket. Each poll gets just the time left, so 120 ms spent out of 500 leaves
        // 380.
        if (XPending(display) == 0) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            // Zero is a timeout and a negative result an error; both end the wait with the frame
            // still empty.
            if (poll(&connection, 1, int(deadline.remainingTime())) <= 0)
                break;
        }
        XEvent event;
        XNextEvent(display, &event);
        // Changes of other properties arrive here as well and only send the loop round again.
        if (event.type == PropertyNotify && event.xproperty.atom == extentsAtom)
            frame = frameExtents(display, window);
    }
    XCloseDisplay(display);
    return frame;
}

std::unique_ptr<QObject> watchReportedFrame(unsigned long window, std::function<void()> changed)
{
    Display* display = qtDisplay();
    if (display == nullptr)
        return {};
    // The atom is looked up once here, so the filter can compare plain numbers for each event.
    return std::make_unique<ReportedFrameWatch>(
        window, XInternAtom(display, "_NET_FRAME_EXTENTS", False), std::move(changed));
}

QMargins reparentingFrame(unsigned long window)
{
    Display* display = qtDisplay();
    if (display == nullptr)
        return {};
    Window frame = window;
    // Climbs from the client until the parent is the root, as a window manager may nest several
    // windows around it; frame ends as the outermost one.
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
    // The client is itself a child of the root, so nothing has been put around it.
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
    // An outer window of 810 by 630 with a client of 800 by 600 at 5, 25 gives left 5, top 25,
    // right 810 - 5 - 800 = 5 and bottom 630 - 25 - 600 = 5.
    return {x, y, outer.width - x - client.width, outer.height - y - client.height};
}

bool moveX11Window(unsigned long window, QPoint pixels)
{
    Display* display = qtDisplay();
    if (display == nullptr)
        return false;
    XMoveWindow(display, window, pixels.x(), pixels.y());
    // Xlib buffers requests; flushing sends the move now. True means only that it was sent, not
    // that the window manager granted it.
    XFlush(display);
    return true;
}

QPoint inDisplayPixels(QPoint point, const QWidget& window)
{
    // At a scale of 1.5, the point 101, 33 gives 151.5 and 49.5, rounded to 152, 50.
    const qreal scale = window.devicePixelRatioF();
    return {qRound(point.x() * scale), qRound(point.y() * scale)};
}

} // namespace traven
