#include "server/frame/Gate.h"

#include <QNetworkProxy>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <array>

#include "client/request/Url.h"

// This relies on two facts of the HTTP server of Qt 6.4, which a test checks: `readyRead` reaches the gate's handler
// before the HTTP server's, since the gate connects its own before it hands the connection over; and the HTTP server
// reads a request inside a transaction of the socket, which it commits once the request is whole. So the bytes that
// the socket holds when the gate's handler runs are those that came since the HTTP server last read, and a request that
// is refused halfway must have its transaction committed before its bytes can be dropped. It also answers a whole
// request at once, in the same handler, so a reply is written before the next pass of the event loop.

namespace server {
namespace {

/// How long a refused sender may go on sending into the void before it is cut off.
constexpr int kDrainMilliseconds = 5000;
/// What a connection may hold unread: one request at the limits, with room to spare.
constexpr qint64 kReadBuffer = 2 * (Limits::kLongestHead + Limits::kLongestBody);

/// Where a connection's bytes are: in a head, or in a body of which so many bytes are still to come.
struct Stream {
    QByteArray head;
    qint64 bodyLeft = 0;
    bool last = false;  ///< The sender asked to close after this request.
};

/// An error status, or 0 and the body's length.
struct Verdict {
    int status = 0;
    qint64 length = 0;
    bool last = false;
};

QByteArray Reason(int status) {
    switch (status) {
        case 403: return "Forbidden";
        case 411: return "Length Required";
        case 413: return "Content Too Large";
        case 421: return "Misdirected Request";
        case 429: return "Too Many Requests";
        case 431: return "Request Header Fields Too Large";
        case 505: return "HTTP Version Not Supported";
        default: return "Bad Request";
    }
}

bool IsLength(const QByteArray& text) {
    return !text.isEmpty() && text.size() <= 18 &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

constexpr qsizetype kNotYet = -1;
constexpr qsizetype kMalformed = -2;

/// Where the head ends, just after its empty line; `kNotYet` while it may go on. The HTTP server ends a head at an
/// empty line whatever its lines end in, LF alone too, so only lines that end in CR LF are taken, and no NUL:
/// `kMalformed` as soon as anything else comes.
qsizetype HeadEnd(const QByteArray& bytes) {
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (c == '\0' || (c == '\n' && (at == 0 || bytes[at - 1] != '\r')) ||
            (c == '\r' && at + 1 < bytes.size() && bytes[at + 1] != '\n')) {
            return kMalformed;
        }
        if (c == '\n' && at >= 3 && bytes[at - 2] == '\n') return at + 1;
    }
    return kNotYet;
}

/// In a time that tells nothing of where they first differ.
bool IsToken(const QByteArray& sent, const QByteArray& token) {
    if (sent.size() != token.size()) return false;
    char difference = 0;
    for (qsizetype at = 0; at < token.size(); ++at) difference |= static_cast<char>(sent[at] ^ token[at]);
    return difference == 0;
}

QByteArray NewToken() {
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex();
}

/// Only the game's own requests get through, and of them only what the HTTP server would frame as this does: a path on
/// this host in HTTP/1.0 or 1.1, one host, one stated length, and no change of protocol. The head comes without its
/// last CR LF.
Verdict Judge(const QByteArray& head, const QByteArray& authority, const QByteArray& token) {
    QByteArrayList lines = head.split('\n');
    lines.removeLast();                           // after the head's last line break
    for (QByteArray& line : lines) line.chop(1);  // each line's CR
    const QByteArrayList request = lines.takeFirst().split(' ');
    // The HTTP server would take a target that names a host of its own, and any version.
    if (request.size() != 3 || request[0] == "CONNECT" || !request[1].startsWith('/')) return {400};
    if (request[2] != "HTTP/1.1" && request[2] != "HTTP/1.0") return {505};
    bool last = request[2] == "HTTP/1.0";
    QByteArrayList tokens, hosts, lengths, origins, referers;
    const QByteArray tokenHeader = QByteArray(client::Url::kLocalTokenHeader).toLower();
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon).toLower();
        if (colon <= 0 || name.contains(' ') || name.contains('\t')) return {400};
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "transfer-encoding") return {411};
        if (name == "upgrade") return {400};
        if (name == tokenHeader) tokens << value;
        if (name == "host") hosts << value.toLower();
        if (name == "content-length") lengths << value;
        if (name == "origin") origins << value;
        if (name == "referer") referers << value;
        if (name == "connection") {
            last |= std::ranges::any_of(value.split(','), [](const QByteArray& option) {
                return option.trimmed().compare("close", Qt::CaseInsensitive) == 0;
            });
        }
    }
    // Another user of the machine, or a program of theirs, knows the port but not the token.
    if (tokens.size() != 1 || !IsToken(tokens.first(), token)) return {403};
    if (hosts.size() != 1) return {400};
    if (hosts.first() != authority) return {421};
    // A page's form carries its origin; without it, a page that it came from.
    const QByteArray origin = "http://" + authority;
    if (!origins.isEmpty()) {
        if (std::ranges::any_of(origins, [&](const QByteArray& from) { return from != origin; })) return {403};
    } else if (std::ranges::any_of(referers, [&](const QByteArray& from) { return !from.startsWith(origin + '/'); })) {
        return {403};
    }
    if (lengths.size() > 1 || (lengths.size() == 1 && !IsLength(lengths.first()))) return {400};
    const qint64 length = lengths.isEmpty() ? 0 : lengths.first().toLongLong();
    if (length > Limits::kLongestBody) return {413};
    return {0, length, last};
}

/// Keeps the HTTP server from reading any further, and drops what the sender still sends as it comes.
void StopReading(QTcpSocket& socket) {
    QObject::disconnect(&socket, &QIODevice::readyRead, nullptr, nullptr);
    if (socket.isTransactionStarted()) socket.commitTransaction();
    socket.skip(socket.bytesAvailable());
    QObject::connect(&socket, &QIODevice::readyRead, &socket, [&socket] { socket.skip(socket.bytesAvailable()); });
    QObject::connect(&socket, &QAbstractSocket::disconnected, &socket, &QObject::deleteLater);
}

/// Answers at once, so that the answer reaches the sender before the connection closes.
void Refuse(QTcpSocket& socket, int status) {
    StopReading(socket);
    socket.write("HTTP/1.1 " + QByteArray::number(status) + ' ' + Reason(status) +
                 "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    QTimer::singleShot(kDrainMilliseconds, &socket, [&socket] { socket.abort(); });
}

/// Closes once the HTTP server has answered the request that has just come whole, and its reply has gone.
void CloseAfterAnswer(QTcpSocket& socket) {
    QMetaObject::invokeMethod(
        &socket,
        [&socket] {
            StopReading(socket);
            socket.disconnectFromHost();
        },
        Qt::QueuedConnection);
}

void CutOff(QTcpSocket& socket) {
    QObject::disconnect(&socket, &QIODevice::readyRead, nullptr, nullptr);
    socket.abort();
}

/// Follows the bytes that have come since the HTTP server last read, and judges each head once it is whole.
void Inspect(QTcpSocket& socket, Stream& stream, const QByteArray& authority, const QByteArray& token) {
    // A sender that asks again while so much of what it asked for is unread does not read.
    if (socket.bytesToWrite() > Limits::kMostUnsent) return CutOff(socket);
    const qint64 arrived = socket.bytesAvailable();
    int requests = 0;
    qint64 at = 0;
    while (at < arrived) {
        if (stream.bodyLeft > 0) {
            const qint64 taken = std::min(stream.bodyLeft, arrived - at);
            stream.bodyLeft -= taken;
            at += taken;
            if (stream.bodyLeft == 0 && stream.last) CloseAfterAnswer(socket);
            continue;
        }
        const qsizetype had = stream.head.size();
        stream.head += socket.peek(std::min(arrived, at + Limits::kLongestHead + 4 - had)).mid(at);
        const qsizetype end = HeadEnd(stream.head);
        if (end == kMalformed) return Refuse(socket, 400);
        if (end == kNotYet) {
            if (stream.head.size() > Limits::kLongestHead) return Refuse(socket, 431);
            if (stream.head.size() == had) break;
            at += stream.head.size() - had;
            continue;
        }
        at += end - had;
        const Verdict verdict = Judge(stream.head.left(end - 2), authority, token);
        stream.head.clear();
        if (verdict.status != 0) return Refuse(socket, verdict.status);
        if (++requests > Limits::kMostPipelined) return Refuse(socket, 429);
        stream.bodyLeft = verdict.length;
        stream.last = verdict.last;
        if (stream.bodyLeft == 0 && stream.last) CloseAfterAnswer(socket);
    }
}

}  // namespace

std::optional<client::Form> FormWithinLimits(const QByteArray& body) {
    if (body.size() > Limits::kLongestBody || body.count('&') >= Limits::kMostFields) return std::nullopt;
    client::Form form = client::DecodeForm(body);
    const auto tooLong = [](const client::FormField& field) {
        return field.name.size() > Limits::kLongestField || field.value.size() > Limits::kLongestField;
    };
    if (std::ranges::any_of(form, tooLong)) return std::nullopt;
    return form;
}

Gate::Gate(QObject* parent, std::chrono::milliseconds idle) : QTcpServer(parent), idle_(idle), token_(NewToken()) {}

bool Gate::Listen() {
    setProxy(QNetworkProxy::NoProxy);
    return listen(QHostAddress::LocalHost);
}

QByteArray Gate::Authority() const {
    return "127.0.0.1:" + QByteArray::number(serverPort());
}

void Gate::incomingConnection(qintptr descriptor) {
    if (lastActive_.size() >= Limits::kMostConnections) {
        // The game asks on a connection that has just opened or has just been used, so it never gives way.
        const QList<QTcpSocket*> open = lastActive_.keys();
        QTcpSocket* evicted = *std::ranges::min_element(open, {}, [this](QTcpSocket* one) { return lastActive_[one]; });
        lastActive_.remove(evicted);
        CutOff(*evicted);
    }
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) return delete socket;
    socket->setReadBufferSize(kReadBuffer);
    auto* idle = new QTimer(socket);
    idle->setSingleShot(true);
    idle->setInterval(idle_);
    connect(idle, &QTimer::timeout, socket, [socket] { CutOff(*socket); });
    const auto touch = [this, socket, idle] {
        idle->start();
        if (lastActive_.contains(socket)) lastActive_[socket] = ++activity_;
    };
    lastActive_.insert(socket, 0);
    touch();
    connect(socket, &QAbstractSocket::disconnected, this, [this, socket] { lastActive_.remove(socket); });
    connect(socket, &QObject::destroyed, this, [this, socket] { lastActive_.remove(socket); });
    connect(socket, &QIODevice::bytesWritten, socket, touch);
    // Connected before the HTTP server connects its own, so this sees every byte before that reads it.
    connect(socket, &QIODevice::readyRead, socket,
            [socket, touch, stream = Stream(), authority = Authority(), token = token_]() mutable {
                touch();
                Inspect(*socket, stream, authority, token);
            });
    addPendingConnection(socket);
}

}  // namespace server
