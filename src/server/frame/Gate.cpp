#include "server/frame/Gate.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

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
};

/// An error status, or 0 and the body's length.
struct Verdict {
    int status = 0;
    qint64 length = 0;
};

QByteArray Reason(int status) {
    switch (status) {
        case 403: return "Forbidden";
        case 411: return "Length Required";
        case 413: return "Content Too Large";
        case 421: return "Misdirected Request";
        case 431: return "Request Header Fields Too Large";
        default: return "Bad Request";
    }
}

bool IsLength(const QByteArray& text) {
    return !text.isEmpty() && text.size() <= 18 &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// Only what the HTTP server would frame as this does gets through: lines that end in CR LF, one host, one stated
/// length, and no change of protocol.
Verdict Judge(const QByteArray& head, const QByteArray& authority) {
    if (head.count('\r') != head.count("\r\n") || head.count('\n') != head.count("\r\n") || head.contains('\0')) {
        return {400};
    }
    QByteArrayList lines = QByteArray(head).replace("\r\n", "\n").split('\n');
    lines.removeLast();  // the head's last line break
    if (lines.takeFirst().startsWith("CONNECT ")) return {400};
    QByteArrayList hosts, lengths, origins, referers;
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon).toLower();
        if (colon <= 0 || name.contains(' ') || name.contains('\t')) return {400};
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "transfer-encoding") return {411};
        if (name == "upgrade") return {400};
        if (name == "host") hosts << value.toLower();
        if (name == "content-length") lengths << value;
        if (name == "origin") origins << value;
        if (name == "referer") referers << value;
    }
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
    return {0, length};
}

/// Answers at once and keeps the HTTP server from reading any further. What the sender still sends is dropped as it
/// comes, so that the answer reaches it before the connection closes.
void Refuse(QTcpSocket& socket, int status) {
    QObject::disconnect(&socket, &QIODevice::readyRead, nullptr, nullptr);
    if (socket.isTransactionStarted()) socket.commitTransaction();
    socket.skip(socket.bytesAvailable());
    socket.write("HTTP/1.1 " + QByteArray::number(status) + ' ' + Reason(status) +
                 "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    QObject::connect(&socket, &QIODevice::readyRead, &socket, [&socket] { socket.skip(socket.bytesAvailable()); });
    QObject::connect(&socket, &QAbstractSocket::disconnected, &socket, &QObject::deleteLater);
    QTimer::singleShot(kDrainMilliseconds, &socket, [&socket] { socket.abort(); });
}

/// Follows the bytes that have come since the HTTP server last read, and judges each head once it is whole.
void Inspect(QTcpSocket& socket, Stream& stream, const QByteArray& authority) {
    const qint64 arrived = socket.bytesAvailable();
    qint64 at = 0;
    while (at < arrived) {
        if (stream.bodyLeft > 0) {
            const qint64 taken = std::min(stream.bodyLeft, arrived - at);
            stream.bodyLeft -= taken;
            at += taken;
            continue;
        }
        const qsizetype had = stream.head.size();
        stream.head += socket.peek(std::min(arrived, at + Limits::kLongestHead + 4 - had)).mid(at);
        const qsizetype end = stream.head.indexOf("\r\n\r\n");
        if (end < 0) {
            if (stream.head.size() > Limits::kLongestHead) return Refuse(socket, 431);
            if (stream.head.size() == had) break;
            at += stream.head.size() - had;
            continue;
        }
        at += end + 4 - had;
        const Verdict verdict = Judge(stream.head.left(end + 2), authority);
        stream.head.clear();
        if (verdict.status != 0) return Refuse(socket, verdict.status);
        stream.bodyLeft = verdict.length;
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

bool Gate::Listen() {
    setProxy(QNetworkProxy::NoProxy);
    return listen(QHostAddress::LocalHost);
}

QByteArray Gate::Authority() const {
    return "127.0.0.1:" + QByteArray::number(serverPort());
}

void Gate::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) return delete socket;
    socket->setReadBufferSize(kReadBuffer);
    // Connected before the HTTP server connects its own, so this sees every byte before that reads it.
    connect(socket, &QIODevice::readyRead, socket,
            [socket, stream = Stream(), authority = Authority()]() mutable { Inspect(*socket, stream, authority); });
    addPendingConnection(socket);
}

}  // namespace server
