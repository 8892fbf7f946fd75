// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "wayfireconnection.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <ctime>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

using namespace traven;

Q_DECLARE_METATYPE(std::optional<traven::WayfireView>)

class TestWayfireConnection : public QObject {
    Q_OBJECT

private slots:
    void aMessageIsItsLengthThenItsText();
    void theGamesViewIsTheMappedOneOfItsProcessAndTitle_data();
    void theGamesViewIsTheMappedOneOfItsProcessAndTitle();
    void aViewIsFoundAndConfiguredOverTheSocket();
    void aPeerThatBreaksTheProtocolIsDropped_data();
    void aPeerThatBreaksTheProtocolIsDropped();
};

namespace {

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

// A socket at a path of a scratch folder, answering each message it reads
// with the next of the answers given, as they are (where firstPiece is
// given, that many bytes of each, then the rest a moment later); it reads
// requests until the peer goes.
class FakeWayfire {
public:
    explicit FakeWayfire(QList<QByteArray> answers, qsizetype firstPiece = 0)
        : answers_(std::move(answers)), firstPiece_(firstPiece)
    {
        path_ = dir_.filePath(QStringLiteral("wayfire.socket"));
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path_);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ::listen(listener_, 1);
        server_ = std::thread([this] { serve(); });
    }

    ~FakeWayfire()
    {
        server_.join();
        ::close(listener_);
    }

    const QString& path() const { return path_; }
    // The requests' texts, once the peer has gone.
    const QList<QByteArray>& requests() const { return requests_; }

private:
    void serve()
    {
        const int peer = ::accept(listener_, nullptr, nullptr);
        for (const QByteArray& answer : answers_) {
            if (!readRequest(peer))
                break;
            const qsizetype first = firstPiece_ > 0 ? firstPiece_ : answer.size();
            ::send(peer, answer.constData(), size_t(first), MSG_NOSIGNAL);
            if (first < answer.size()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                ::send(peer, answer.constData() + first, size_t(answer.size() - first),
                       MSG_NOSIGNAL);
            }
        }
        while (readRequest(peer)) {
        }
        ::close(peer);
    }

    bool readRequest(int peer)
    {
        char header[4];
        if (::recv(peer, header, 4, MSG_WAITALL) != 4)
            return false;
        QByteArray text(qFromLittleEndian<quint32>(header), Qt::Uninitialized);
        if (::recv(peer, text.data(), size_t(text.size()), MSG_WAITALL) != text.size())
            return false;
        requests_ << text;
        return true;
    }

    QTemporaryDir dir_;
    QString path_;
    int listener_ = -1;
    QList<QByteArray> answers_;
    qsizetype firstPiece_;
    QList<QByteArray> requests_;
    std::thread server_;
};

} // namespace

void TestWayfireConnection::aMessageIsItsLengthThenItsText()
{
    const QByteArray message = wayfireMessage({{QStringLiteral("method"), QStringLiteral("m")}});
    QCOMPARE(message, framed(R"({"method":"m"})"));
}

void TestWayfireConnection::theGamesViewIsTheMappedOneOfItsProcessAndTitle_data()
{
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

void TestWayfireConnection::aViewIsFoundAndConfiguredOverTheSocket()
{
    QVERIFY(!WayfireConnection::open(QStringLiteral("/nonexistent/wayfire.socket")));
    {
        // The longest answer taken, 1 MiB.
        FakeWayfire longest({framed(QByteArray(kListOfOne).leftJustified(1 << 20))});
        const std::unique_ptr<WayfireConnection> connection =
            WayfireConnection::open(longest.path());
        QVERIFY(connection && connection->view(42, QStringLiteral("TRAVEN")));
    }
    {
        // An answer whose header comes in two pieces, 50 ms apart, waited
        // for asleep: the game's thread does not spin meanwhile.
        FakeWayfire slow({framed(kListOfOne)}, 3);
        const std::unique_ptr<WayfireConnection> connection = WayfireConnection::open(slow.path());
        const auto threadSeconds = [] {
            timespec now{};
            ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
            return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
        };
        const double busyAtStart = threadSeconds();
        QVERIFY(connection && connection->view(42, QStringLiteral("TRAVEN")));
        const double busy = threadSeconds() - busyAtStart;
        QVERIFY2(busy < 0.025, qPrintable(QStringLiteral("busy for %1 s").arg(busy)));
    }
    {
        // A view that wayfire does not configure is not moved.
        FakeWayfire refusing({framed(R"({"error": "no such view"})")});
        const std::unique_ptr<WayfireConnection> connection =
            WayfireConnection::open(refusing.path());
        QVERIFY(connection && !connection->configureView(8, QRect(0, 0, 10, 10)));
    }
    FakeWayfire wayfire({framed(kListOfOne), framed(R"({"result": "ok"})")});
    {
        const std::unique_ptr<WayfireConnection> connection =
            WayfireConnection::open(wayfire.path());
        QVERIFY(connection);
        const std::optional<WayfireView> view = connection->view(42, QStringLiteral("TRAVEN"));
        QVERIFY(view);
        QVERIFY(connection->configureView(view->id, QRect(QPoint(300, 200), view->frame.size())));
        QVERIFY(connection->isOpen());
    }
    QCOMPARE(wayfire.requests().size(), 2);
    QCOMPARE(QJsonDocument::fromJson(wayfire.requests()[0]).object().value("method").toString(),
             QStringLiteral("window-rules/list-views"));
    QCOMPARE(QJsonDocument::fromJson(wayfire.requests()[1]),
             QJsonDocument::fromJson(R"({"method": "window-rules/configure-view", "data":
                 {"id": 7, "geometry": {"x": 300, "y": 200, "width": 131, "height": 150}}})"));
}

void TestWayfireConnection::aPeerThatBreaksTheProtocolIsDropped_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("an answer longer than any list of views")
        << framed(QByteArray(kListOfOne).leftJustified((1 << 20) + 1));
    QTest::newRow("an answer that is not JSON") << framed("not JSON");
    QTest::newRow("an answer cut short") << framed("[]", 10);
    QTest::newRow("no answer at all") << QByteArray();
}

void TestWayfireConnection::aPeerThatBreaksTheProtocolIsDropped()
{
    QFETCH(QByteArray, answer);
    FakeWayfire wayfire({answer});
    const std::unique_ptr<WayfireConnection> connection = WayfireConnection::open(wayfire.path());
    QVERIFY(connection);
    QVERIFY(!connection->view(42, QStringLiteral("TRAVEN")));
    QVERIFY(!connection->isOpen());
    // And asks nothing more, of a socket that is no longer open.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    QVERIFY(!connection->configureView(7, QRect(0, 0, 10, 10)));
}

QTEST_GUILESS_MAIN(TestWayfireConnection)
#include "tst_wayfireconnection.moc"
