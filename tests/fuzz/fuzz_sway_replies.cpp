// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

// Plays sway's end of the game's connection from the fuzzer's bytes: the
// game asks for moves and focus, and "sway" answers, sends events, writes
// garbage, splits its messages, or leaves. A second reading of the protocol,
// written from the i3 IPC's rules, keeps track beside the game's and checks
// it: every command the game sends is one whole, well-formed message as
// soon as it is asked for; the replies answer the commands in order, and
// each reply to a move tells whether sway moved the window; the connection
// closes exactly once, as soon as sway leaves, breaks the protocol (a wrong
// magic, a payload of more than 1 MiB, a reply to nothing asked) or leaves
// 1024 commands unanswered, and says nothing after that.

#include "swayconnection.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr char kMagic[] = {'i', '3', '-', 'i', 'p', 'c'};
constexpr std::size_t kHeaderLength = sizeof kMagic + 8;
constexpr std::uint32_t kLargestPayload = 1u << 20;
constexpr std::size_t kMostUnanswered = 1024;
constexpr std::uint32_t kRunCommand = 0;

[[noreturn]] void disagree(const char* what)
{
    std::fprintf(stderr, "the readings differ: %s\n", what);
    std::abort();
}

// The fuzzer's bytes, read in order; zeros once they run out.
class Script {
public:
    Script(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint32_t word()
    {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8)
            value |= std::uint32_t(byte()) << shift;
        return value;
    }
    std::string bytes(std::size_t count)
    {
        std::string taken;
        while (count-- > 0 && !done())
            taken += static_cast<char>(byte());
        return taken;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A message as the protocol frames it: the magic, then the payload's length
// and the type as 32-bit numbers in the machine's byte order.
std::string framed(std::uint32_t type, const std::string& payload)
{
    const std::uint32_t numbers[2] = {static_cast<std::uint32_t>(payload.size()), type};
    std::string message(kMagic, sizeof kMagic);
    message.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
    return message + payload;
}

bool movedBy(const std::string& payload)
{
    const QJsonArray results = QJsonDocument::fromJson(QByteArray::fromStdString(payload)).array();
    for (const QJsonValue& result : results)
        if (result.toObject().value(QLatin1String("success")).toBool())
            return true;
    return false;
}

enum Event { NotMoved, Moved, Closed };

class Exchange {
public:
    Exchange()
    {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            std::abort();
        gameEnd_ = ends[0];
        sway_ = ends[1];
        ::fcntl(sway_, F_SETFL, O_NONBLOCK);
        connection_ = std::make_unique<traven::SwayConnection>(gameEnd_);
        QObject::connect(connection_.get(), &traven::SwayConnection::moveAnswered,
                         [this](bool moved) { seen_.push_back(moved ? Moved : NotMoved); });
        QObject::connect(connection_.get(), &traven::SwayConnection::closed,
                         [this] { seen_.push_back(Closed); });
    }
    ~Exchange()
    {
        connection_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ::close(sway_);
    }

    // The game asks for commands; checkSent() then sees what went out.
    void move(std::uint64_t window, int x, int y)
    {
        connection_->moveWindow(window, {x, y});
        asked(true, "[id=" + std::to_string(window) + "] move absolute position " +
                        std::to_string(x) + " " + std::to_string(y));
    }
    void focus(std::uint64_t window)
    {
        connection_->focusWindow(window);
        asked(false, "[id=" + std::to_string(window) + "] focus");
    }
    std::size_t unanswered() const { return unanswered_.size(); }

    // What the commands asked for since the last check must have gone out,
    // each whole and well formed, and nothing else.
    void checkSent()
    {
        if (drain() != toSend_)
            disagree(toSend_.empty() ? "a command went out on a closed connection"
                                     : "the commands did not go out whole and well formed");
        toSend_.clear();
        compare();
    }

    // sway writes these bytes, and the game reads what it will.
    void write(const std::string& bytes)
    {
        if (!swayLeft_ && !bytes.empty())
            ::send(sway_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (!closed_)
            expectFrom(bytes);
        settle();
    }
    void leave()
    {
        ::shutdown(sway_, SHUT_WR);
        swayLeft_ = true;
        expectClosed();
        settle();
    }

private:
    // The game asked for a command: it goes out at once, whole, unless the
    // connection has closed or closes now for the commands left unanswered.
    void asked(bool isMove, const std::string& text)
    {
        if (!closed_ && unanswered_.size() == kMostUnanswered)
            expectClosed();
        if (closed_)
            return;
        toSend_ += framed(kRunCommand, text);
        unanswered_.push_back(isMove);
    }

    // Takes sway's bytes as the protocol reads them, after those before.
    void expectFrom(const std::string& bytes)
    {
        fromSway_ += bytes;
        while (!closed_ && fromSway_.size() >= kHeaderLength) {
            if (fromSway_.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0)
                return expectClosed();
            std::uint32_t numbers[2];
            std::memcpy(numbers, fromSway_.data() + sizeof kMagic, sizeof numbers);
            if (numbers[0] > kLargestPayload)
                return expectClosed();
            if (fromSway_.size() < kHeaderLength + numbers[0])
                return;
            const std::string payload = fromSway_.substr(kHeaderLength, numbers[0]);
            fromSway_.erase(0, kHeaderLength + numbers[0]);
            if (numbers[1] != kRunCommand)
                continue; // an event, which the game did not subscribe to
            if (unanswered_.empty())
                return expectClosed();
            const bool wasMove = unanswered_.front();
            unanswered_.pop_front();
            if (wasMove)
                expected_.push_back(movedBy(payload) ? Moved : NotMoved);
        }
    }

    void expectClosed()
    {
        if (closed_)
            return;
        closed_ = true;
        expected_.push_back(Closed);
        unanswered_.clear();
        fromSway_.clear();
    }

    // Lets the game read all that it can, then checks what it said.
    void settle()
    {
        for (int round = 0; round < 64; ++round) {
            QCoreApplication::processEvents();
            int waiting = 0;
            if (!connection_->isOpen() || ::ioctl(gameEnd_, FIONREAD, &waiting) != 0 ||
                waiting == 0)
                break;
        }
        if (!drain().empty())
            disagree("the game sent what nobody asked for");
        compare();
    }

    std::string drain()
    {
        std::string got;
        char buffer[4096];
        ssize_t read;
        while ((read = ::recv(sway_, buffer, sizeof buffer, MSG_DONTWAIT)) > 0)
            got.append(buffer, static_cast<std::size_t>(read));
        return got;
    }

    void compare() const
    {
        if (seen_ != expected_)
            disagree(seen_.size() > expected_.size()   ? "the game said more than expected"
                     : seen_.size() < expected_.size() ? "the game said less than expected"
                                                       : "the game said something else");
        if (connection_->isOpen() == closed_)
            disagree("the connection is open where it should be closed, or the other way");
    }

    int gameEnd_;
    int sway_;
    std::unique_ptr<traven::SwayConnection> connection_;
    std::vector<Event> seen_;
    std::vector<Event> expected_;
    std::deque<bool> unanswered_; // true for a move
    std::string fromSway_;
    std::string toSend_;
    bool closed_ = false;
    bool swayLeft_ = false;
};

// Replies that sway gives, as seeds for the fuzzer's own.
const char* const kReplies[] = {
    R"([{"success":true}])",
    R"([{"success":false,"parse_error":false,"error":"No matching node"}])",
    "[]",
};

std::string replyPayload(Script& script)
{
    const std::uint8_t choice = script.byte();
    if (choice % 4 < 3)
        return kReplies[choice % 4];
    return script.bytes(script.byte());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Script script(data, size);
    Exchange exchange;
    while (!script.done()) {
        switch (script.byte() % 8) {
        case 0: {
            const std::uint8_t window = script.byte();
            const auto x = static_cast<std::int16_t>(script.word());
            exchange.move(window, x, static_cast<std::int16_t>(script.word()));
            exchange.checkSent();
            break;
        }
        case 1:
            exchange.focus(script.byte());
            exchange.checkSent();
            break;
        case 2: { // a reply to a command, or an event
            const std::uint8_t kind = script.byte();
            const std::uint32_t type = kind % 2 ? 0x80000000u | (kind >> 1) : kRunCommand;
            exchange.write(framed(type, replyPayload(script)));
            break;
        }
        case 3: { // a reply in two pieces
            const std::string whole = framed(kRunCommand, replyPayload(script));
            const std::size_t cut = script.byte() % (whole.size() + 1);
            exchange.write(whole.substr(0, cut));
            exchange.write(whole.substr(cut));
            break;
        }
        case 4:
            exchange.write(script.bytes(script.byte()));
            break;
        case 5: { // a header alone, of any length
            const std::uint32_t numbers[2] = {script.word(), kRunCommand};
            exchange.write(std::string(kMagic, sizeof kMagic) +
                           std::string(reinterpret_cast<const char*>(numbers), sizeof numbers));
            break;
        }
        case 6: { // moves in a row, unanswered: a few, or, for one value
                  // alone, as it costs a thousand sends, as many as bring the
                  // unanswered commands to the most the game waits for; seen
                  // a few at a time, as the socket holds some hundred
            const std::uint8_t many = script.byte();
            const std::size_t count =
                many == 0xff ? kMostUnanswered - exchange.unanswered() : many % 16 + 1;
            for (std::size_t move = 1; move <= count; ++move) {
                exchange.move(1, static_cast<int>(move), static_cast<int>(move));
                if (move % 32 == 0)
                    exchange.checkSent();
            }
            exchange.checkSent();
            break;
        }
        case 7:
            exchange.leave();
            break;
        }
    }
    return 0;
}
