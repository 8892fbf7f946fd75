// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "x11display.h"

#include "windowsystemlog.h"

#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

// Xlib's macros (None, Bool, Status) clash with Qt's names: included last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>

namespace traven {
namespace {

// The atoms the game reads and sends, interned together on Qt's connection
// at the first use, once for the program's life.
struct Atoms {
    // Zero is X's None, which is no atom's number; a member keeps it when its intern request got
    // no answer.
    Atom netSupported = 0;
    Atom netSupportingWmCheck = 0;
    Atom netWmName = 0;
    Atom utf8String = 0;
    Atom netFrameExtents = 0;
    Atom netRequestFrameExtents = 0;
};

const Atoms& atoms(xcb_connection_t* connection)
{
    // The connection counts at the first call alone: later calls return the same atoms whatever
    // they pass.
    static const Atoms interned = [connection] {
        // The two arrays pair by index: members[i] takes the atom of names[i], so a new atom needs
        // an entry at the same place in both.
        Atom Atoms::*const members[] = {
            &Atoms::netSupported, &Atoms::netSupportingWmCheck, &Atoms::netWmName,
            &Atoms::utf8String,   &Atoms::netFrameExtents,      &Atoms::netRequestFrameExtents,
        };
        const char* const names[] = {
            "_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK", "_NET_WM_NAME",
            "UTF8_STRING",    "_NET_FRAME_EXTENTS",       "_NET_REQUEST_FRAME_EXTENTS",
        };
        // Every request first, then every answer: one round trip for all.
        xcb_intern_atom_cookie_t cookies[std::size(names)];
        // The 0 is only_if_exists: the server makes an atom that nobody has interned yet instead
        // of answering None.
        for (std::size_t i = 0; i < std::size(names); ++i)
            cookies[i] = xcb_intern_atom(connection, 0, uint16_t(std::strlen(names[i])), names[i]);
        Atoms atoms;
        for (std::size_t i = 0; i < std::size(names); ++i) {
            // Each reply is allocated by xcb and is the caller's to free. The null third argument
            // drops the error, and the atom then stays 0.
            if (xcb_intern_atom_reply_t* reply =
                    xcb_intern_atom_reply(connection, cookies[i], nullptr)) {
                atoms.*members[i] = reply->atom;
                std::free(reply);
            }
        }
        return atoms;
    }();
    return interned;
}

// Qt's own connection to the X server, with its atoms; null off X11.
struct QtConnection {
    Display* display;
    // Refers to the static in atoms(), so it stays valid however the struct is copied.
    const Atoms& atoms;
};

std::optional<QtConnection> qtConnection()
{
    // Null when Qt runs on another platform plugin than xcb. Every function below that needs the
    // server starts here and returns its empty value in that case.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr || x11->connection() == nullptr)
        return std::nullopt;
    return QtConnection{x11->display(), atoms(x11->connection())};
}

// One property's value, of that type, or empty.
QByteArray property(Display* display, Window window, Atom name, Atom type)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    QByteArray value;
    // The length of 1024 counts 32-bit units, so at most 4096 bytes are read and a longer value is
    // cut there. A missing property still returns Success, with actualType None, and one of
    // another type comes back with its real type and no items: the comparison turns both into an
    // empty value.
    if (XGetWindowProperty(display, window, name, 0, 1024, False, type, &actualType, &format,
                           &items, &after, &data) == Success &&
        data != nullptr && actualType == type)
        // Xlib hands 32-bit items over as longs.
        value = QByteArray(
            reinterpret_cast<const char*>(data),
            static_cast<qsizetype>(items * (format == 32 ? sizeof(long) : unsigned(format / 8))));
    // Freed on the mismatch path too. QByteArray has made its own copy by now.
    if (data != nullptr)
        XFree(data);
    return value;
}

// Whether the window manager lists the atom in _NET_SUPPORTED.
bool windowManagerSupports(const QtConnection& x11, Atom wanted)
{
    const QByteArray supported =
        property(x11.display, DefaultRootWindow(x11.display), x11.atoms.netSupported, XA_ATOM);
    // Atom is an unsigned long, the width in which property() leaves 32-bit items, so each step is
    // one atom. An empty property never enters the loop and gives false.
    for (qsizetype at = 0; at + qsizetype(sizeof(Atom)) <= supported.size(); at += sizeof(Atom)) {
        Atom atom = 0;
        std::memcpy(&atom, supported.constData() + at, sizeof atom);
        if (atom == wanted)
            return true;
    }
    return false;
}

QMargins frameExtents(const QtConnection& x11, Window window)
{
    const QByteArray value = property(x11.display, window, x11.atoms.netFrameExtents, XA_CARDINAL);
    // Four longs are 32 bytes where a long has eight, though the server sent 16. A missing
    // property, or one with another number of items, means no frame.
    if (value.size() != 4 * sizeof(long))
        return {};
    long extents[4] = {};
    std::memcpy(extents, value.constData(), sizeof extents);
    const auto [left, right, top, bottom] = extents;
    // The property's order is left, right, top, bottom, while QMargins takes left, top, right,
    // bottom: 1, 2, 30, 4 becomes {1, 30, 2, 4}.
    return {int(left), int(top), int(right), int(bottom)};
}

// Hears of _NET_FRAME_EXTENTS changing on one window among the events that
// Qt reads, and leaves them all to Qt.
class ReportedFrameWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    ReportedFrameWatch(Window window, Atom frameExtents, std::function<void()> changed)
        : window_(window), frameExtents_(frameExtents), changed_(std::move(changed))
    {
        // The base class's destructor takes the filter out again, so destroying the object ends
        // the watch.
        qGuiApp->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event that a client sent with SendEvent. Masked off, 0x9c and 0x1c
        // both read as 28, PropertyNotify.
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        // With this as the timer's context, a call still pending when the watch is destroyed is
        // dropped. Each notification queues a call of its own.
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
    const std::optional<QtConnection> x11 = qtConnection();
    if (!x11)
        return {};
    const QByteArray check = property(x11->display, DefaultRootWindow(x11->display),
                                      x11->atoms.netSupportingWmCheck, XA_WINDOW);
    // One window id fills one long. Any other size means that no window manager has announced
    // itself on the root window.
    if (check.size() != sizeof(Window))
        return {};
    Window wm = 0;
    std::memcpy(&wm, check.constData(), sizeof wm);
    // Empty as well when the name is missing or is not of type UTF8_STRING.
    return QString::fromUtf8(
        property(x11->display, wm, x11->atoms.netWmName, x11->atoms.utf8String));
}

QMargins reportedFrame(unsigned long window)
{
    const std::optional<QtConnection> x11 = qtConnection();
    return x11 ? frameExtents(*x11, window) : QMargins();
}

QMargins requestedFrame(unsigned long window, int waitMs)
{
    const std::optional<QtConnection> x11 = qtConnection();
    if (!x11)
        return {};
    // Asked first, since a window manager that doesn't know the request would leave the loop below
    // to run for all of waitMs.
    if (!windowManagerSupports(*x11, x11->atoms.netRequestFrameExtents)) {
        qCDebug(windowSystemLog) << "the window manager tells no frame before a window shows: "
                                    "_NET_REQUEST_FRAME_EXTENTS is not in its _NET_SUPPORTED";
        return {};
    }
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = x11->atoms.netRequestFrameExtents;
    request.xclient.format = 32;
    // Sent to the root window with the substructure masks, which is where a window manager listens
    // for requests. Xlib only buffers it; the property reading that follows sends it on before
    // waiting for its own reply.
    XSendEvent(x11->display, DefaultRootWindow(x11->display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &request);
    // The answer is a property that the window manager sets. Qt's own
    // thread reads the connection's events, and this comes before its event
    // loop runs: the property is read again until it is there. Each reading
    // is a round trip, which also lets the window manager's answer arrive.
    QMargins frame = frameExtents(*x11, window);
    // The time left also gives the log its figure: 500 allowed and 480 left reads as 20 ms.
    const QDeadlineTimer deadline(waitMs);
    // A waitMs of 0 leaves just the reading above. A frame with all four sides zero counts as
    // none.
    while (frame.isNull() && !deadline.hasExpired()) {
        QThread::msleep(1);
        frame = frameExtents(*x11, window);
    }
    if (frame.isNull())
        qCDebug(windowSystemLog) << "the window manager told no frame within" << waitMs
                                 << "ms of _NET_REQUEST_FRAME_EXTENTS";
    else
        qCDebug(windowSystemLog).nospace()
            << "the window manager told the frame before the window shows, in display pixels: "
            << frame.left() << ", " << frame.top() << ", " << frame.right() << ", "
            << frame.bottom() << " (left, top, right, bottom), after "
            << waitMs - deadline.remainingTime() << " ms";
    return frame;
}

std::unique_ptr<QObject> watchReportedFrame(unsigned long window, std::function<void()> changed)
{
    const std::optional<QtConnection> x11 = qtConnection();
    if (!x11)
        return {};
    return std::make_unique<ReportedFrameWatch>(window, x11->atoms.netFrameExtents,
                                                std::move(changed));
}

QMargins reparentingFrame(unsigned long window)
{
    const std::optional<QtConnection> x11 = qtConnection();
    if (!x11)
        return {};
    Display* display = x11->display;
    Window frame = window;
    // Climbs to the ancestor whose parent is the root, at one round trip a level: for root > A > B
    // > client, frame goes from client to B to A and stops there.
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, frame, &root, &parent, &children, &count) == 0)
            return {};
        // The list of children isn't used, but Xlib allocates it whenever there are any.
        if (children != nullptr)
            XFree(children);
        if (parent == root)
            break;
        frame = parent;
    }
    // The client is itself a child of the root: nothing has been put around it.
    if (frame == window)
        return {};
    XWindowAttributes outer;
    XWindowAttributes client;
    int x = 0;
    int y = 0;
    Window child = 0;
    // Translating the client's origin (0, 0) into the frame window gives the left and top margins
    // directly in x and y.
    if (XGetWindowAttributes(display, frame, &outer) == 0 ||
        XGetWindowAttributes(display, window, &client) == 0 ||
        XTranslateCoordinates(display, window, frame, 0, 0, &x, &y, &child) == 0)
        return {};
    // A client of 800 by 600 at (4, 27) in a frame window of 808 by 631 gives left 4, top 27,
    // right 808 - 4 - 800 = 4 and bottom 631 - 27 - 600 = 4.
    return {x, y, outer.width - x - client.width, outer.height - y - client.height};
}

bool moveX11Window(unsigned long window, QPoint pixels)
{
    const std::optional<QtConnection> x11 = qtConnection();
    if (!x11)
        return false;
    XMoveWindow(x11->display, window, pixels.x(), pixels.y());
    // XMoveWindow only queues the request; without the flush it could wait in Xlib's buffer. True
    // means that the move was asked, not that it was made.
    XFlush(x11->display);
    return true;
}

QPoint inDisplayPixels(QPoint point, const QWidget& window)
{
    const qreal scale = window.devicePixelRatioF();
    // Each coordinate is rounded by itself: at a scale of 1.5, (101, 34) becomes 151.5 and 51, so
    // (152, 51).
    return {qRound(point.x() * scale), qRound(point.y() * scale)};
}

} // namespace traven
