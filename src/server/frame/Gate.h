#pragma once

#include <QHash>
#include <QTcpServer>
#include <chrono>

#include "client/request/Form.h"

class QTcpSocket;

namespace server {

/// What the local server takes, well above what the game sends. Its largest request is a defect report: a hand record
/// (under 2,000 characters in thousands of hands), the hand's turn log (a line for each offer and pass) and up to 1,000
/// typed characters, under 20 KB as sent, in which no field reaches 5,000 characters. A won hand's upload, the longest
/// form, has ten fields.
struct Limits {
    static constexpr qsizetype kLongestHead = 8 * 1024;
    static constexpr qsizetype kLongestBody = 256 * 1024;
    static constexpr qsizetype kMostFields = 32;
    static constexpr qsizetype kLongestField = 32 * 1024;  ///< In characters, name or value.

    /// What a connection may leave unread of its replies when it asks again: the longest reply that the game reads.
    static constexpr qint64 kMostUnsent = 4 * 1024 * 1024;
    /// Requests that may come together on one connection. The HTTP server answers all of them at once.
    static constexpr int kMostPipelined = 8;
    /// Open at once. The game itself keeps a few.
    static constexpr int kMostConnections = 32;
    /// How long a connection may stay open with nothing sent either way, as common HTTP servers keep one.
    static constexpr std::chrono::milliseconds kIdle = std::chrono::minutes(1);
};

/// The form of a body that fits the limits, else nothing.
std::optional<client::Form> FormWithinLimits(const QByteArray& body);

/// Listens on the loopback interface and reads the head of every request before the HTTP server may read its body.
/// Any program of the machine can connect, of any user, and any web page that a browser opens can post a form. So a
/// request without the token that only the game knows, one for another host, one from a page of another origin, one
/// that the HTTP server might frame otherwise, and one whose body is over the limit or of no stated length are answered
/// at once with an error status; their bodies are then read only to be dropped, until the sender stops. A connection is
/// closed when it has been idle for `idle`, after the request that asks for it, when its sender leaves too much unread,
/// and when it has been idle the longest of too many.
class Gate : public QTcpServer {
public:
    explicit Gate(QObject* parent = nullptr, std::chrono::milliseconds idle = Limits::kIdle);

    /// On a free port; false when there is none.
    bool Listen();
    /// What a request must name as its host: the address and the port.
    QByteArray Authority() const;
    /// What a request must carry in the header `client::Url::kLocalTokenHeader`: 64 hexadecimal digits from the
    /// system's random source, made afresh with the gate.
    const QByteArray& Token() const { return token_; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    /// Each open connection, and the count of bytes' comings and goings on all of them when it last had one.
    QHash<QTcpSocket*, quint64> lastActive_;
    quint64 activity_ = 0;
    std::chrono::milliseconds idle_;
    const QByteArray token_;
};

}  // namespace server
