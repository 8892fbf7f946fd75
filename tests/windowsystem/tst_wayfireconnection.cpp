// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "wayfireconnection.h"
#include "wayfirewindowsystem.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QtEndian>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

using namespace traven;

// Tests the Wayfire client code over a real Unix socket, against a fake compositor running on its
// own thread in the same process. A test hands the fake a function from request to answers, opens
// a connection to its path, then checks the recorded requests and what the client reports.
// Requests are recorded as they are read, before any answer goes out, so a test can hold the
// answers back and still see what was asked. The fake must be declared before the connection or
// window system that uses it: its destructor joins a thread that serves until the peer is gone.
class TestWayfireConnection : public QObject {
    Q_OBJECT

private slots:
    void aMessageIsItsLengthThenItsText();
    void theGamesViewIsTheMappedOneOfItsProcessAndTitle_data();
    void theGamesViewIsTheMappedOneOfItsProcessAndTitle();
    void eachJumpIsOneRequestAndNoneWaitsForWayfire();
    void aJumpBeforeTheViewIsKnownWaitsForWayfiresEvent();
    void withoutEventsTheViewsAreListedAgainAfterEachMove();
    void theLongestAnswerIsTaken();
    void requestsAskedWhileConnectingGoOnceConnected();
    void aPeerThatBreaksTheProtocolIsDropped_data();
    void aPeerThatBreaksTheProtocolIsDropped();
};

namespace {

// The length is a parameter of its own so that a test can announce more text than it sends:
// framed("[]", 10) promises ten bytes and delivers two.
QByteArray framed(const QByteArray& text, quint32 length)
{
    QByteArray header(4, Qt::Uninitialized);
    qToLittleEndian(length, header.data());
    return header + text;
}

QByteArray framed(const QByteArray& text)
{
    return framed(text, quint32(text.size()));
}

const char* kListOfOne =
    R"([{"id": 7, "pid": 42, "title": "TRAVEN", "mapped": true,
         "geometry": {"x": 100, "y": 50, "width": 131, "height": 150},
         "base-geometry": {"x": 104, "y": 84, "width": 123, "height": 112}}])";

// The game's own view, as wayfire lists it.
QByteArray gamesView()
{
    // A view is matched by process id as well as title, so the sample's 42 gives way to this test
    // process's own id. Cutting the first and last characters takes off the list's brackets and
    // leaves a bare object, which serves both inside a list and as the view of an event.
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
    return QByteArray(kListOfOne).replace("\"pid\": 42", "\"pid\": " + pid).mid(1).chopped(1);
}

QByteArray ok()
{
    return framed(R"({"result": "ok"})");
}

// A marker for serve(), compared with the whole message. Real answers carry a four-byte header, so
// none of them can be mistaken for it.
const QByteArray kHangUp = QByteArrayLiteral("(hang up)");

QString methodOf(const QByteArray& request)
{
    return QJsonDocument::fromJson(request).object().value(QLatin1String("method")).toString();
}

// A socket at a path of a scratch folder that answers each request with
// what answer() gives for it: messages sent as they are, one after the
// other, an empty one standing for a pause of 50 ms and kHangUp for the end
// of the connection. Until release(), it
// answers nothing; it reads requests until the peer goes. A busy one has
// its queue of connections full for its first 100 ms, as a wayfire that
// has not come to them yet: a connection then waits to be taken.
class FakeWayfire {
public:
    using Answer = std::function<QList<QByteArray>(const QByteArray& request)>;
    enum class Queue { Free, FullAtFirst };

    explicit FakeWayfire(Answer answer, bool released = true, Queue queue = Queue::Free)
        : answer_(std::move(answer)), released_(released)
    {
        path_ = dir_.filePath(QStringLiteral("wayfire.socket"));
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Zeroed first, so that the path copied without its terminator is still followed by a zero
        // byte.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path_);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        if (queue == Queue::FullAtFirst) {
            // A queue of none takes one connection: this one.
            ::listen(listener_, 0);
            filler_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            ::connect(filler_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        } else {
            ::listen(listener_, 1);
        }
        // The socket is already listening here, so a client may connect as soon as the constructor
        // returns; the kernel queues it until serve() accepts.
        server_ = std::thread([this] { serve(); });
    }

    ~FakeWayfire()
    {
        // The thread ends when a read finds the connection closed, so the join waits for the
        // client to go, or for a hang-up that the fake made itself.
        release();
        server_.join();
        ::close(listener_);
    }

    const QString& path() const { return path_; }

    void release()
    {
        const std::lock_guard lock(mutex_);
        released_ = true;
    }

    QList<QByteArray> requests() const
    {
        // Returns a copy taken under the lock, because the server thread may append while the test
        // looks at the list.
        const std::lock_guard lock(mutex_);
        return requests_;
    }

    QStringList methods() const
    {
        QStringList methods;
        for (const QByteArray& request : requests())
            methods << methodOf(request);
        return methods;
    }

private:
    void serve()
    {
        // The queue is served in order, so the first accept takes the filler that the constructor
        // connected. That frees the place for the client's own connection, which the accept below
        // then takes.
        if (filler_ >= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ::close(::accept(listener_, nullptr, nullptr));
            ::close(filler_);
        }
        // One client is served for the life of the object; a second connection would never be
        // accepted.
        const int peer = ::accept(listener_, nullptr, nullptr);
        QList<QByteArray> unanswered;
        for (;;) {
            pollfd readable{peer, POLLIN, 0};
            // The 10 ms limit lets the loop notice release() even when the client sends nothing
            // more. A closed connection also makes poll return, and readRequest() then ends the
            // loop.
            if (::poll(&readable, 1, 10) > 0) {
                const std::optional<QByteArray> request = readRequest(peer);
                if (!request)
                    break;
                unanswered << *request;
            }
            std::unique_lock lock(mutex_);
            if (!released_)
                continue;
            // Answers are sent without the lock, as they may sleep or block, and the test thread
            // needs the mutex for requests() meanwhile. answer_ therefore runs unguarded on this
            // thread: whatever a test's function captures must outlive the fake and not be changed
            // by the test while it serves.
            lock.unlock();
            // Swapping in an empty list means that a request is answered once, and that those held
            // back before release() are answered in the order they came.
            for (const QByteArray& request : std::exchange(unanswered, {})) {
                // Sending may follow a hang-up or the client's own close; MSG_NOSIGNAL keeps that
                // from ending the test process with SIGPIPE.
                for (const QByteArray& message : answer_(request)) {
                    if (message.isEmpty())
                        std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    else if (message == kHangUp)
                        ::shutdown(peer, SHUT_RDWR);
                    else
                        ::send(peer, message.constData(), size_t(message.size()), MSG_NOSIGNAL);
                }
            }
        }
        ::close(peer);
    }

    std::optional<QByteArray> readRequest(int peer)
    {
        char header[4];
        // MSG_WAITALL gathers a header that arrives in pieces. Fewer than four bytes means that
        // the peer has closed or the read failed, which the caller takes as the end.
        if (::recv(peer, header, 4, MSG_WAITALL) != 4)
            return std::nullopt;
        QByteArray text(qFromLittleEndian<quint32>(header), Qt::Uninitialized);
        if (::recv(peer, text.data(), size_t(text.size()), MSG_WAITALL) != text.size())
            return std::nullopt;
        const std::lock_guard lock(mutex_);
        requests_ << text;
        return text;
    }

    QTemporaryDir dir_;
    QString path_;
    int listener_ = -1;
    // Stays -1 unless the queue is to be full at first; serve() tells the two cases apart by it.
    int filler_ = -1;
    Answer answer_;
    // Guards released_ and requests_, which both threads use. Mutable, so that the const readers
    // can lock it.
    mutable std::mutex mutex_;
    bool released_;
    QList<QByteArray> requests_;
    std::thread server_;
};

// wayfire with its events: it lists the game's view, moves it where asked
// and tells of the move. Its lists come in pieces, as a socket may hand
// them over.
QList<QByteArray> wayfireWithEvents(const QByteArray& request)
{
    const QString method = methodOf(request);
    if (method == QLatin1String("window-rules/list-views")) {
        // In three pieces: the header cut, and the last byte late.
        const QByteArray list = framed("[" + gamesView() + "]");
        return {list.left(3), QByteArray(), list.mid(3).chopped(1), QByteArray(), list.right(1)};
    }
    if (method == QLatin1String("window-rules/configure-view")) {
        const QJsonObject geometry = QJsonDocument::fromJson(request)
                                         .object()
                                         .value(QLatin1String("data"))
                                         .toObject()
                                         .value(QLatin1String("geometry"))
                                         .toObject();
        QJsonObject view = QJsonDocument::fromJson(gamesView()).object();
        view[QLatin1String("geometry")] = geometry;
        QJsonObject client = view.value(QLatin1String("base-geometry")).toObject();
        // The offsets are those of the sample view, 104 - 100 = 4 and 84 - 50 = 34, so the margins
        // stay the same wherever the window goes: a jump to (300, 200) puts the client area at
        // (304, 234).
        client[QLatin1String("x")] = geometry.value(QLatin1String("x")).toInt() + 4;
        client[QLatin1String("y")] = geometry.value(QLatin1String("y")).toInt() + 34;
        view[QLatin1String("base-geometry")] = client;
        const QJsonObject event{{QStringLiteral("event"), QStringLiteral("view-geometry-changed")},
                                {QStringLiteral("view"), view}};
        return {ok(), framed(QJsonDocument(event).toJson(QJsonDocument::Compact))};
    }
    return {ok()};
}

// A missing or mistyped level gives an empty object instead of an error, so a request of another
// kind simply compares unequal to box().
QJsonObject geometryAsked(const QByteArray& request)
{
    return QJsonDocument::fromJson(request)
        .object()
        .value(QLatin1String("data"))
        .toObject()
        .value(QLatin1String("geometry"))
        .toObject();
}

QJsonObject box(int x, int y, int width, int height)
{
    return {{QStringLiteral("x"), x},
            {QStringLiteral("y"), y},
            {QStringLiteral("width"), width},
            {QStringLiteral("height"), height}};
}

} // namespace

void TestWayfireConnection::aMessageIsItsLengthThenItsText()
{
    // The text is 14 bytes long, so the header expected is 14, 0, 0, 0. The comparison also fixes
    // the JSON as compact, without spaces or a line end.
    const QByteArray message = wayfireMessage({{QStringLiteral("method"), QStringLiteral("m")}});
    QCOMPARE(message, framed(R"({"method":"m"})"));
}

void TestWayfireConnection::theGamesViewIsTheMappedOneOfItsProcessAndTitle_data()
{
    // The test looks for process 42 and the title "TRAVEN". A row that keeps the list's form
    // spoils one property of the matching view, so a failing row points at the condition that was
    // not checked.
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<bool>("found");
    QTest::newRow("the game's") << QByteArray(kListOfOne) << true;
    QTest::newRow("another process's")
        << QByteArray(kListOfOne).replace("\"pid\": 42", "\"pid\": 43") << false;
    QTest::newRow("another title") << QByteArray(kListOfOne).replace("TRAVEN", "Form2") << false;
    QTest::newRow("not mapped")
        << QByteArray(kListOfOne).replace("\"mapped\": true", "\"mapped\": false") << false;
    QTest::newRow("without its geometry")
        << QByteArray(kListOfOne).replace("base-geometry", "other") << false;
    QTest::newRow("not a list") << QByteArray(R"({"error": "no"})") << false;
    QTest::newRow("not JSON") << QByteArray("[{") << false;
}

void TestWayfireConnection::theGamesViewIsTheMappedOneOfItsProcessAndTitle()
{
    QFETCH(QByteArray, list);
    QFETCH(bool, found);
    const std::optional<WayfireView> view = findWayfireView(list, 42, QStringLiteral("TRAVEN"));
    QCOMPARE(view.has_value(), found);
    if (found) {
        QCOMPARE(view->id, 7);
        QCOMPARE(view->frame, QRect(100, 50, 131, 150));
        QCOMPARE(view->client, QRect(104, 84, 123, 112));
    }
}

void TestWayfireConnection::eachJumpIsOneRequestAndNoneWaitsForWayfire()
{
    QVERIFY(!WayfireConnection::open(QStringLiteral("/nonexistent/wayfire.socket")));
    QWidget window;
    window.setWindowTitle(QStringLiteral("TRAVEN"));
    {
        // Without its socket, wayfire is asked nothing, and tells no frame.
        WayfireWindowSystem withoutSocket(nullptr);
        withoutSocket.moveFrameTo(window, QPoint(300, 200));
        QCOMPARE(withoutSocket.frameMargins(window), QMargins());
    }
    // wayfire holds every answer back while the game jumps: a jump that
    // waited for one would give up after the answer's deadline, and drop
    // the socket.
    FakeWayfire wayfire(wayfireWithEvents, false);
    WayfireWindowSystem windowSystem(WayfireConnection::open(wayfire.path()));
    // Both requests arrive while the fake withholds its answers, so the second was sent without
    // waiting for the first one's reply.
    QTRY_COMPARE(wayfire.requests().size(), 2);
    QCOMPARE(wayfire.methods(), QStringList({QStringLiteral("window-rules/events/watch"),
                                             QStringLiteral("window-rules/list-views")}));
    windowSystem.moveFrameTo(window, QPoint(300, 200));
    // Without the list there is no frame to measure yet, and the margins are zero. The jump just
    // asked must be remembered, since it cannot name a view.
    QCOMPARE(windowSystem.frameMargins(window), QMargins());
    wayfire.release();
    // The view listed, the jump asked before it goes.
    QTRY_COMPARE(wayfire.requests().size(), 3);
    // The position is the one asked for, while the size is the listed frame's: a jump must not
    // resize the window.
    QCOMPARE(geometryAsked(wayfire.requests()[2]), box(300, 200, 131, 150));
    // Left and top are 4 and 34. Right is 131 - 4 - 123 = 4, and bottom is 150 - 34 - 112 = 4.
    QCOMPARE(windowSystem.frameMargins(window), QMargins(4, 34, 4, 4));

    for (const QPoint corner : {QPoint(10, 20), QPoint(500, 400)})
        windowSystem.moveFrameTo(window, corner);
    QTRY_COMPARE(wayfire.requests().size(), 5);
    QCOMPARE(wayfire.methods().mid(3),
             QStringList(2, QStringLiteral("window-rules/configure-view")));
    QCOMPARE(geometryAsked(wayfire.requests()[3]), box(10, 20, 131, 150));
    QCOMPARE(geometryAsked(wayfire.requests()[4]), box(500, 400, 131, 150));
    // No further request comes; answered, the connection has no deadline,
    // and takes the next jump long after the last.
    QTest::qWait(WayfireConnection::kAnswerMs + 100);
    // Still five: with events watched, a move is not followed by a new list, unlike in
    // withoutEventsTheViewsAreListedAgainAfterEachMove().
    QCOMPARE(wayfire.requests().size(), 5);
    windowSystem.moveFrameTo(window, QPoint(7, 8));
    QTRY_COMPARE(wayfire.requests().size(), 6);
    QCOMPARE(geometryAsked(wayfire.requests()[5]), box(7, 8, 131, 150));
}

void TestWayfireConnection::aJumpBeforeTheViewIsKnownWaitsForWayfiresEvent()
{
    // wayfire lists no view of the game's yet, then tells of its mapping.
    const QJsonObject mapped{
        {QStringLiteral("event"), QStringLiteral("view-mapped")},
        {QStringLiteral("view"), QJsonDocument::fromJson(gamesView()).object()}};
    FakeWayfire wayfire(
        [&](const QByteArray& request) -> QList<QByteArray> {
            if (methodOf(request) == QLatin1String("window-rules/list-views"))
                return {framed("[]"), QByteArray(),
                        framed(QJsonDocument(mapped).toJson(QJsonDocument::Compact))};
            return {ok()};
        },
        false);
    QWidget window;
    // The title must equal the one in the sample view, or the mapped view would not be taken for
    // this window.
    window.setWindowTitle(QStringLiteral("TRAVEN"));
    WayfireWindowSystem windowSystem(WayfireConnection::open(wayfire.path()));
    windowSystem.moveFrameTo(window, QPoint(1, 2));
    windowSystem.moveFrameTo(window, QPoint(30, 40)); // the latest counts
    wayfire.release();
    QTRY_COMPARE(wayfire.requests().size(), 3);
    QCOMPARE(wayfire.methods()[2], QStringLiteral("window-rules/configure-view"));
    QCOMPARE(geometryAsked(wayfire.requests()[2]), box(30, 40, 131, 150));
    // Leaves time for a stray request to show up, such as one for the replaced jump to (1, 2).
    QTest::qWait(50);
    QCOMPARE(wayfire.requests().size(), 3);
}

void TestWayfireConnection::requestsAskedWhileConnectingGoOnceConnected()
{
    FakeWayfire wayfire(wayfireWithEvents, true, FakeWayfire::Queue::FullAtFirst);
    QWidget window;
    window.setWindowTitle(QStringLiteral("TRAVEN"));
    // The queue is still full here, so open() has to hand back a connection that is not yet
    // established rather than fail or wait for it.
    std::unique_ptr<WayfireConnection> connection = WayfireConnection::open(wayfire.path());
    QVERIFY(connection);
    WayfireWindowSystem windowSystem(std::move(connection));
    QTRY_COMPARE(wayfire.methods(), QStringList({QStringLiteral("window-rules/events/watch"),
                                                 QStringLiteral("window-rules/list-views")}));
    QTRY_COMPARE(windowSystem.frameMargins(window), QMargins(4, 34, 4, 4));
}

void TestWayfireConnection::theLongestAnswerIsTaken()
{
    FakeWayfire wayfire([](const QByteArray&) -> QList<QByteArray> {
        // Padded with spaces, which JSON allows after a value, to exactly 1048576 bytes of text,
        // the header not counted. One byte more is refused, as a row of
        // aPeerThatBreaksTheProtocolIsDropped_data() checks.
        return {framed(QByteArray(kListOfOne).leftJustified(1 << 20))};
    });
    const std::unique_ptr<WayfireConnection> connection = WayfireConnection::open(wayfire.path());
    QVERIFY(connection);
    QSignalSpy listed(connection.get(), &WayfireConnection::viewsListed);
    connection->listViews();
    QTRY_COMPARE(listed.size(), 1);
    QCOMPARE(listed[0][0].toJsonArray().size(), 1);
    QVERIFY(connection->isOpen());
}

void TestWayfireConnection::withoutEventsTheViewsAreListedAgainAfterEachMove()
{
    // The second list no longer has the game's view: wayfire has let it go.
    int lists = 0;
    FakeWayfire wayfire([&lists](const QByteArray& request) -> QList<QByteArray> {
        const QString method = methodOf(request);
        if (method == QLatin1String("window-rules/events/watch"))
            return {framed(R"({"error": "no such method"})")};
        if (method == QLatin1String("window-rules/list-views"))
            return {framed(++lists == 1 ? "[" + gamesView() + "]" : QByteArray("[]"))};
        return {ok()};
    });
    QWidget window;
    window.setWindowTitle(QStringLiteral("TRAVEN"));
    WayfireWindowSystem windowSystem(WayfireConnection::open(wayfire.path()));
    // Passing here also shows that the refused watch did not cost the connection: the list asked
    // along with it was still taken.
    QTRY_COMPARE(windowSystem.frameMargins(window), QMargins(4, 34, 4, 4));
    windowSystem.moveFrameTo(window, QPoint(300, 200));
    // The four are the watch, the first list, the move and the list that follows it.
    QTRY_COMPARE(wayfire.requests().size(), 4);
    QCOMPARE(wayfire.methods().mid(2), QStringList({QStringLiteral("window-rules/configure-view"),
                                                    QStringLiteral("window-rules/list-views")}));
    // The view that the new list lacks is gone: the next jump waits for one.
    QTRY_COMPARE(windowSystem.frameMargins(window), QMargins());
    windowSystem.moveFrameTo(window, QPoint(10, 20));
    QTest::qWait(50);
    QCOMPARE(wayfire.requests().size(), 4);
}

void TestWayfireConnection::aPeerThatBreaksTheProtocolIsDropped_data()
{
    QTest::addColumn<QList<QByteArray>>("answer");
    // Dropped as the answer comes, or once the answer's deadline has passed.
    QTest::addColumn<bool>("atOnce");
    QTest::addColumn<int>("listed");
    QTest::newRow("an answer longer than any list of views")
        << QList<QByteArray>{framed(QByteArray(kListOfOne).leftJustified((1 << 20) + 1))} << true
        << 0;
    QTest::newRow("an answer that is not JSON")
        << QList<QByteArray>{framed("not JSON")} << true << 0;
    // Not the same as an empty message, which serve() takes as a pause: this one sends a header of
    // four zero bytes.
    QTest::newRow("an empty answer") << QList<QByteArray>{framed("")} << true << 0;
    // The first answer belongs to the one request and is reported as a list; the second finds no
    // request waiting, and the connection closes.
    QTest::newRow("an answer to no request") << QList<QByteArray>{ok(), ok()} << true << 1;
    QTest::newRow("a peer that hangs up") << QList<QByteArray>{kHangUp} << true << 0;
    // The header promises ten bytes and two come, so the client keeps waiting for the rest until
    // the deadline.
    QTest::newRow("an answer cut short") << QList<QByteArray>{framed("[]", 10)} << false << 0;
    QTest::newRow("no answer at all") << QList<QByteArray>{} << false << 0;
}

void TestWayfireConnection::aPeerThatBreaksTheProtocolIsDropped()
{
    QFETCH(QList<QByteArray>, answer);
    QFETCH(bool, atOnce);
    QFETCH(int, listed);
    FakeWayfire wayfire([&](const QByteArray&) { return answer; });
    const std::unique_ptr<WayfireConnection> connection = WayfireConnection::open(wayfire.path());
    QVERIFY(connection);
    // Both spies are in place before the request goes, so that no signal can be missed.
    QSignalSpy closed(connection.get(), &WayfireConnection::closed);
    QSignalSpy lists(connection.get(), &WayfireConnection::viewsListed);
    connection->listViews();
    // Half the deadline tells a drop at the answer from one at the deadline.
    const int half = WayfireConnection::kAnswerMs / 2;
    if (atOnce) {
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, half);
    } else {
        // Nothing may close in the first half: a partial answer, or none, is not yet an error.
        QTest::qWait(half);
        QCOMPARE(closed.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 2 * WayfireConnection::kAnswerMs);
    }
    QVERIFY(!connection->isOpen());
    QCOMPARE(lists.size(), listed);
    // And asks nothing more, of a socket that is no longer open.
    connection->configureView(7, QRect(0, 0, 10, 10));
    QTest::qWait(20);
    // The one request is the list asked above; the move asked after the close never reached the
    // socket.
    QCOMPARE(wayfire.requests().size(), 1);
}

// Supplies the application object that the QWidget tests need. The waiting macros run its event
// loop, which lets the client work while the test waits.
QTEST_MAIN(TestWayfireConnection)
#include "tst_wayfireconnection.moc"
