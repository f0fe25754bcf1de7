#include "server/frame/Gate.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHttpServer>
#include <QTcpSocket>

#include "client/request/Url.h"
#include "support/server/RawHttp.h"

using namespace std::chrono_literals;
using server::Gate;

/// The gate in front of an HTTP server that answers every path, with a handler of the test's own that sees, as the
/// gate's does, what the latest connection holds when new bytes come.
class Gated : public testing::Test {
protected:
    explicit Gated(std::chrono::milliseconds idle = server::Limits::kIdle) : gate(new Gate(&http, idle)) {
        http.route("/<arg>", [](const QString&) { return "ok"; });
        EXPECT_TRUE(gate->Listen());
        // Before the HTTP server hears of a connection, so that this handler comes just after the gate's.
        const auto watch = [this] {
            QTcpSocket* socket = gate->findChildren<QTcpSocket*>().last();
            if (std::exchange(last, socket) == socket) return;
            QObject::connect(socket, &QIODevice::readyRead, gate, [this, socket] { seen << socket->bytesAvailable(); });
        };
        QObject::connect(gate, &Gate::pendingConnectionAvailable, gate, watch);
        QObject::connect(gate, &Gate::newConnection, gate, watch);
        http.bind(gate);
        port = gate->serverPort();
    }

    /// Runs the event loop for a while.
    static void Serve(std::chrono::milliseconds time) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < time.count()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    /// The header line that lets a request through.
    QByteArray Pass() const { return QByteArray(client::Url::kLocalTokenHeader) + ": " + gate->Token() + "\r\n"; }

    void Write(int socket, const QByteArray& bytes) {
        ASSERT_EQ(::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), bytes.size());
        Serve(100ms);
    }

    QHttpServer http;
    Gate* gate;
    quint16 port = 0;
    QTcpSocket* last = nullptr;
    QList<qint64> seen;  ///< Bytes available at each arrival, as the gate sees them.
};

// Were a Qt update to change either, the gate would let requests through unread, or hold the bytes it drops.
TEST_F(Gated, SeesEachByteBeforeTheHttpServerWhichReadsInsideATransaction) {
    const int socket = RawHttp::Open(port);
    const QByteArray start = "GET /x HTTP/1.1\r\nHost: " + gate->Authority() + "\r\n" + Pass();
    Write(socket, start);
    ASSERT_TRUE(last);
    EXPECT_THAT(seen, testing::ElementsAre(start.size())) << "the HTTP server read before the gate";
    EXPECT_TRUE(last->isTransactionStarted());
    EXPECT_EQ(last->bytesAvailable(), 0) << "the HTTP server read the start of the head";

    Write(socket, "\r\n");
    EXPECT_THAT(seen, testing::ElementsAre(start.size(), 2)) << "the transaction's bytes are not shown again";
    EXPECT_FALSE(last->isTransactionStarted()) << "the HTTP server committed the whole request";
    char reply[64] = {};
    EXPECT_GT(::recv(socket, reply, sizeof reply - 1, MSG_DONTWAIT), 0);
    EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 200"));
    ::close(socket);
}

class Idle : public Gated {
protected:
    static constexpr std::chrono::milliseconds kIdle = 600ms;
    /// The soonest that a connection may be closed: a coarse timer, as Qt's are by default, may fire 5 % early.
    static constexpr qint64 kSoonest = kIdle.count() * 9 / 10;
    Idle() : Gated(kIdle) {}

    /// Serves until the connection is closed, for at most ten seconds; whether it was.
    static bool ServeUntilClosed(int socket) {
        QElapsedTimer clock;
        clock.start();
        while (!RawHttp::IsClosed(socket)) {
            if (clock.elapsed() > 10'000) return false;
            Serve(10ms);
        }
        return true;
    }
};

// On the gate's own timer, with its idle time well above the pauses between requests: only a machine that stalled this
// process for half that time could let the talking connection fall quiet, and the test says so rather than fail.
TEST_F(Idle, ClosesAConnectionOnWhichNothingHasComeOrGone) {
    QElapsedTimer clock;
    clock.start();
    const int quiet = RawHttp::Open(port);
    const int talking = RawHttp::Open(port);
    const QByteArray request = "GET /x HTTP/1.1\r\nHost: " + gate->Authority() + "\r\n" + Pass() + "\r\n";
    qint64 quietClosedAt = -1, longestPause = 0, sent = 0;
    while (clock.elapsed() < 2 * kIdle.count()) {
        longestPause = std::max(longestPause, clock.elapsed() - sent);
        sent = clock.elapsed();
        Write(talking, request);
        if (quietClosedAt < 0 && RawHttp::IsClosed(quiet)) quietClosedAt = clock.elapsed();
    }
    if (quietClosedAt < 0 && ServeUntilClosed(quiet)) quietClosedAt = clock.elapsed();
    EXPECT_GE(quietClosedAt, kSoonest) << "the quiet connection was closed too soon, or never";
    if (longestPause >= kIdle.count() / 2) {
        ::close(quiet);
        ::close(talking);
        GTEST_SKIP() << "This process stalled for " << longestPause << " ms between two requests.";
    }
    EXPECT_FALSE(RawHttp::IsClosed(talking)) << "closed though it talked every " << longestPause << " ms at most";

    EXPECT_TRUE(ServeUntilClosed(talking)) << "the connection that fell quiet was not closed";
    EXPECT_GE(clock.elapsed() - sent, kSoonest) << "the connection that fell quiet was closed too soon";
    ::close(quiet);
    ::close(talking);
}
