#pragma once

#include <QHash>
#include <QTcpServer>
#include <chrono>

#include "client/request/Form.h"
#include "server/frame/Limits.h"

class QTcpSocket;

namespace server {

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
