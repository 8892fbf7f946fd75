// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "fakewindowsystem.h"
#include "swayconnection.h"
#include "swaywindowsystem.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace traven;

namespace {

constexpr quint64 kWindow = 4194310;

QByteArray reply(const QByteArray& payload, quint32 type = 0)
{
    return swayMessage(type, payload);
}

// The far end of a socket pair: what sway would be.
class Peer {
public:
    Peer()
    {
        int fds[2];
        QVERIFY(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) == 0);
        ours = fds[0];
        theirs = fds[1];
        ::fcntl(theirs, F_SETFL, O_NONBLOCK);
    }
    ~Peer() { hangUp(); }

    void hangUp()
    {
        if (theirs >= 0)
            ::close(theirs);
        theirs = -1;
    }
    // False where the connection has gone.
    bool write(const QByteArray& bytes)
    {
        return ::send(theirs, bytes.constData(), bytes.size(), MSG_NOSIGNAL) == bytes.size();
    }
    // Whether the messages received so far, all told, are these.
    bool hasReceived(const QList<QByteArray>& expected)
    {
        messages += takeMessages();
        return messages == expected;
    }
    // What has come so far, as whole messages' payloads; the rest stays.
    QList<QByteArray> takeMessages()
    {
        char buffer[65536];
        for (ssize_t got; (got = ::recv(theirs, buffer, sizeof buffer, 0)) > 0;)
            received.append(buffer, got);
        QList<QByteArray> messages;
        while (received.size() >= 14) {
            if (!received.startsWith("i3-ipc"))
                return {"a broken message"};
            quint32 header[2];
            std::memcpy(header, received.constData() + 6, sizeof header);
            if (received.size() < 14 + qsizetype(header[0]))
                break;
            messages.append(received.mid(14, header[0]));
            received.remove(0, 14 + header[0]);
        }
        return messages;
    }

    int ours = -1;
    int theirs = -1;
    QByteArray received;
    QList<QByteArray> messages;
};

} // namespace

class TestSwayConnection : public QObject {
    Q_OBJECT

private slots:
    void messageIsHeaderThenPayload();
    void commandsNameTheWindowById();
    void opensOnlyASocketThatTakesTheConnectionAtOnce();
    void aPeerThatHangsUpClosesTheConnection_data();
    void aPeerThatHangsUpClosesTheConnection();
    void aPeerThatStopsReadingGetsOnlyTheNewestMoveLater();
    void aPeerThatAnswersNothingIsLeftAfter1024Commands();
    void anIdleConnectionLeavesTheEventLoopAsleep();
    void repliesTellWhetherSwayMovedTheWindow_data();
    void repliesTellWhetherSwayMovedTheWindow();
    void windowsAreMovedTheWayThatWorks_data();
    void windowsAreMovedTheWayThatWorks();
};

void TestSwayConnection::messageIsHeaderThenPayload()
{
    const QByteArray payload = "[id=7] focus";
    const QByteArray message = swayMessage(0, payload);
    QCOMPARE(message.left(6), QByteArray("i3-ipc"));
    quint32 header[2] = {};
    std::memcpy(header, message.constData() + 6, sizeof header);
    QCOMPARE(header[0], quint32(payload.size()));
    QCOMPARE(header[1], quint32(0)); // RUN_COMMAND
    QCOMPARE(message.mid(14), payload);
}

void TestSwayConnection::commandsNameTheWindowById()
{
    QCOMPARE(swayMoveCommand(kWindow, QPoint(0, 533)),
             QByteArray("[id=4194310] move absolute position 0 533"));
    QCOMPARE(swayFocusCommand(kWindow), QByteArray("[id=4194310] focus"));
}

// A listener whose backlog is full would hold a blocking connect, and with
// it the game's first click, for as long as it does not accept.
void TestSwayConnection::opensOnlyASocketThatTakesTheConnectionAtOnce()
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("sway-ipc.sock"));
    // Every descriptor opened is closed again, where the connection fails
    // and where it goes.
    const auto openFiles = [] { return QDir(QStringLiteral("/proc/self/fd")).count(); };
    const uint openBefore = openFiles();
    QVERIFY(!SwayConnection::open(path));                 // nothing there
    QVERIFY(!SwayConnection::open(QByteArray(200, 'x'))); // longer than a socket's name
    QVERIFY(!SwayConnection::open({}));

    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), path.size());
    QCOMPARE(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    QVERIFY(!SwayConnection::open(path)); // bound, not listening
    QCOMPARE(::listen(listener, 0), 0);
    QVERIFY(SwayConnection::open(path)); // in the backlog: connected

    std::vector<int> waiting;
    for (;;) {
        const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(client);
            break;
        }
        waiting.push_back(client);
    }
    QVERIFY(!SwayConnection::open(path)); // full: refused at once
    for (const int client : waiting)
        ::close(client);
    ::close(listener);
    QCOMPARE(openFiles(), openBefore);
}

void TestSwayConnection::aPeerThatHangsUpClosesTheConnection_data()
{
    QTest::addColumn<bool>("answeredFirst");
    QTest::addColumn<bool>("askedAfter");
    QTest::newRow("before any command") << false << true;
    QTest::newRow("after answering one") << true << true;
    // Only the end of the file tells.
    QTest::newRow("with nothing asked after") << true << false;
}

// Writing to a socket whose peer has gone raises SIGPIPE, which would end
// this test as it would end the game.
void TestSwayConnection::aPeerThatHangsUpClosesTheConnection()
{
    QFETCH(bool, answeredFirst);
    QFETCH(bool, askedAfter);
    Peer peer;
    SwayConnection sway(peer.ours);
    QSignalSpy closed(&sway, &SwayConnection::closed);
    if (answeredFirst) {
        sway.moveWindow(kWindow, {1, 2});
        QTRY_VERIFY(peer.hasReceived({swayMoveCommand(kWindow, {1, 2})}));
        QSignalSpy heard(&sway, &SwayConnection::moveAnswered);
        QVERIFY(peer.write(reply(R"([{"success":true}])")));
        QTRY_COMPARE(heard.size(), 1);
    }
    peer.hangUp();
    if (askedAfter) {
        sway.moveWindow(kWindow, {3, 4});
        sway.focusWindow(kWindow);
    }
    // At the end of the file the connection closes: nothing is left to
    // wake the event loop.
    QTRY_VERIFY(!sway.isOpen());
    QCOMPARE(::fcntl(peer.ours, F_GETFD), -1); // its descriptor closed
    sway.moveWindow(kWindow, {5, 6});
    QCoreApplication::processEvents();
    QCOMPARE(closed.size(), 1);
}

// sway stops reading while it is busy: the moves asked meanwhile return at
// once, and when it reads again, it gets whole messages ending with the last.
void TestSwayConnection::aPeerThatStopsReadingGetsOnlyTheNewestMoveLater()
{
    Peer peer;
    const int small = 4096;
    ::setsockopt(peer.ours, SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    ::setsockopt(peer.theirs, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    SwayConnection sway(peer.ours);
    const int moves = 20000;
    for (int move = 1; move <= moves; ++move)
        sway.moveWindow(kWindow, {move, 0});
    QList<QByteArray> received;
    const QByteArray last = swayMoveCommand(kWindow, {moves, 0});
    QTRY_VERIFY_WITH_TIMEOUT((received += peer.takeMessages(), received.endsWith(last)), 10000);
    QVERIFY2(received.size() < moves, qPrintable(QString::number(received.size())));
    for (const QByteArray& message : std::as_const(received))
        QVERIFY2(message.startsWith("[id=4194310] move absolute position "), message.constData());
    QVERIFY(sway.isOpen());
}

// A sway that reads every command and answers none has stopped: the
// connection gives up on it at the 1025th.
void TestSwayConnection::aPeerThatAnswersNothingIsLeftAfter1024Commands()
{
    Peer peer;
    SwayConnection sway(peer.ours);
    for (int move = 1; move <= 1024; ++move) {
        sway.moveWindow(kWindow, {move, 0});
        QCOMPARE(peer.takeMessages().size(), 1);
    }
    QVERIFY(sway.isOpen());
    sway.moveWindow(kWindow, {0, 0});
    QVERIFY(!sway.isOpen());
    QVERIFY(peer.takeMessages().isEmpty());
}

// Once everything asked is sent, nothing of the connection's wakes the event
// loop: a socket that is ready for writing is not watched, from the start
// and after a peer that stopped reading has taken all.
void TestSwayConnection::anIdleConnectionLeavesTheEventLoopAsleep()
{
    struct CountsSocketEvents : QObject {
        bool eventFilter(QObject* object, QEvent* event) override
        {
            count += event->type() == QEvent::SockAct;
            return QObject::eventFilter(object, event);
        }
        int count = 0;
    } socketEvents;
    Peer peer;
    const int small = 4096;
    ::setsockopt(peer.ours, SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    ::setsockopt(peer.theirs, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    SwayConnection sway(peer.ours);
    QCoreApplication::instance()->installEventFilter(&socketEvents);
    QTest::qWait(50);
    QCOMPARE(socketEvents.count, 0);
    for (int move = 1; move <= 1000; ++move)
        sway.moveWindow(kWindow, {move, 0});
    QList<QByteArray> received;
    const QByteArray last = swayMoveCommand(kWindow, {1000, 0});
    QTRY_VERIFY((received += peer.takeMessages(), received.endsWith(last)));
    QTest::qWait(50);
    socketEvents.count = 0;
    QTest::qWait(50);
    QCOMPARE(socketEvents.count, 0);
    QCoreApplication::instance()->removeEventFilter(&socketEvents);
}

void TestSwayConnection::repliesTellWhetherSwayMovedTheWindow_data()
{
    QTest::addColumn<QList<QByteArray>>("writes");
    QTest::addColumn<QVariantList>("answers");
    QTest::addColumn<bool>("open");
    const QByteArray moved = reply(R"([{"success":true}])");
    const QByteArray refused = reply(R"([{"success":false,"error":"No matching node."}])");
    QTest::newRow("moved") << QList<QByteArray>{moved} << QVariantList{true} << true;
    QTest::newRow("in pieces") << QList<QByteArray>{moved.left(3), moved.mid(3, 12), moved.mid(15)}
                               << QVariantList{true} << true;
    QList<QByteArray> bytes;
    for (const char byte : moved)
        bytes << QByteArray(1, byte);
    QTest::newRow("one byte at a time") << bytes << QVariantList{true} << true;
    QTest::newRow("not this compositor's window")
        << QList<QByteArray>{refused} << QVariantList{false} << true;
    QTest::newRow("an event between")
        << QList<QByteArray>{reply("{}", 0x80000003), moved} << QVariantList{true} << true;
    QTest::newRow("not JSON") << QList<QByteArray>{reply("success")} << QVariantList{false} << true;
    QTest::newRow("an answer to nothing asked")
        << QList<QByteArray>{moved, moved, moved} << QVariantList{true} << false;
    QTest::newRow("not sway's protocol")
        << QList<QByteArray>{QByteArray("HTTP/1.1 400 Bad Request\r\n\r\n")} << QVariantList{}
        << false;
    QByteArray misspelt = moved;
    misspelt[5] = 'b';
    QTest::newRow("sway's magic misspelt, in a message that is whole")
        << QList<QByteArray>{misspelt} << QVariantList{} << false;
    QByteArray huge = reply({});
    const quint32 fourGiB = 0xFFFFFFFF;
    std::memcpy(huge.data() + 6, &fourGiB, sizeof fourGiB);
    QTest::newRow("a payload of 4 GiB") << QList<QByteArray>{huge} << QVariantList{} << false;
    // The largest payload taken is 1 MiB, sent in pieces that a socket's
    // buffer holds; one byte more is refused from its header alone.
    constexpr qsizetype kMiB = 1 << 20;
    const QByteArray largest = reply(QByteArray(R"([{"success":true}])").leftJustified(kMiB));
    QList<QByteArray> pieces;
    for (qsizetype at = 0; at < largest.size(); at += 65536)
        pieces << largest.mid(at, 65536);
    QTest::newRow("a payload of 1 MiB") << pieces << QVariantList{true} << true;
    QByteArray tooLarge = reply({});
    const quint32 oneMiBAndOne = kMiB + 1;
    std::memcpy(tooLarge.data() + 6, &oneMiBAndOne, sizeof oneMiBAndOne);
    QTest::newRow("a payload of 1 MiB and 1 byte")
        << QList<QByteArray>{tooLarge} << QVariantList{} << false;
}

void TestSwayConnection::repliesTellWhetherSwayMovedTheWindow()
{
    QFETCH(QList<QByteArray>, writes);
    QFETCH(QVariantList, answers);
    QFETCH(bool, open);
    Peer peer;
    SwayConnection sway(peer.ours);
    QSignalSpy heard(&sway, &SwayConnection::moveAnswered);
    sway.moveWindow(kWindow, {1, 2});
    sway.focusWindow(kWindow); // its answer is not a move's
    for (const QByteArray& bytes : writes) {
        QVERIFY(peer.write(bytes));
        QTest::qWait(5); // each piece read on its own
    }
    // A last answer, the focus's: once the connection has read it, or has
    // closed, it has read everything before.
    sway.moveWindow(kWindow, {3, 4});
    peer.write(reply(R"([{"success":true}])"));
    peer.write(reply(R"([{"success":false}])"));
    QTRY_VERIFY(!sway.isOpen() || heard.size() == answers.size() + 1);
    if (open)
        heard.removeLast();
    QVariantList got;
    for (const QList<QVariant>& arguments : std::as_const(heard))
        got.append(arguments.first());
    QCOMPARE(got, answers);
    QCOMPARE(sway.isOpen(), open);
}

void TestSwayConnection::windowsAreMovedTheWayThatWorks_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("hangUp");
    QTest::addColumn<bool>("swayMoves");
    QTest::newRow("sway moves them") << QByteArray(R"([{"success":true}])") << false << true;
    // A SWAYSOCK that names a sway which does not manage this window (a
    // nested X server started from a terminal under sway).
    QTest::newRow("sway refuses them")
        << QByteArray(R"([{"success":false,"error":"No matching node."}])") << false << false;
    QTest::newRow("no answer in time") << QByteArray() << false << false;
    QTest::newRow("gone before answering") << QByteArray() << true << false;
}

void TestSwayConnection::windowsAreMovedTheWayThatWorks()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, hangUp);
    QFETCH(bool, swayMoves);
    Peer peer;
    auto fake = std::make_unique<FakeWindowSystem>();
    FakeWindowSystem& x11 = *fake;
    auto connection = std::make_unique<SwayConnection>(peer.ours);
    QSignalSpy heard(connection.get(), &SwayConnection::moveAnswered);
    SwayWindowSystem windows(std::move(fake), std::move(connection));
    QWidget window;
    window.show();
    const quint64 id = window.winId();

    windows.moveFrameTo(window, {10, 20});
    QTRY_VERIFY(peer.hasReceived({swayMoveCommand(id, {10, 20})}));
    QVERIFY(x11.moves.isEmpty()); // an X11 move would have sway centre it again
    if (!answer.isEmpty())
        QVERIFY(peer.write(reply(answer)));
    if (hangUp)
        peer.hangUp();
    if (!swayMoves) // the move that sway did not make, made the X11 way
        QTRY_COMPARE(x11.moves, QList<QPoint>{QPoint(10, 20)});
    else // heard by the window system, which listened first
        QTRY_COMPARE(heard.size(), 1);

    windows.moveFrameTo(window, {30, 40});
    windows.bringToFront(window);
    QCOMPARE(x11.raised.size(), 1);
    if (swayMoves) {
        QTRY_VERIFY(peer.hasReceived(
            {swayMoveCommand(id, {10, 20}), swayMoveCommand(id, {30, 40}), swayFocusCommand(id)}));
        QVERIFY(x11.moves.isEmpty());
        // Once sway has moved the window, sway moves it, past the first
        // answer's deadline of a second, whatever sway answers later.
        QTest::qWait(1200);
        windows.moveFrameTo(window, {50, 60});
        QTRY_VERIFY(peer.hasReceived({swayMoveCommand(id, {10, 20}), swayMoveCommand(id, {30, 40}),
                                      swayFocusCommand(id), swayMoveCommand(id, {50, 60})}));
        QTest::qWait(1200);
        QVERIFY(x11.moves.isEmpty());
        // sway gone, the last jump and the next are X11's.
        peer.hangUp();
        QTRY_COMPARE(x11.moves, QList<QPoint>{QPoint(50, 60)});
        windows.moveFrameTo(window, {70, 80});
        QCOMPARE(x11.moves, (QList<QPoint>{QPoint(50, 60), QPoint(70, 80)}));
    } else {
        QCOMPARE(x11.moves, (QList<QPoint>{QPoint(10, 20), QPoint(30, 40)}));
    }
}

QTEST_MAIN(TestSwayConnection)
#include "tst_swayconnection.moc"
