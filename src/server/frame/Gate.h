#pragma once

#include <QTcpServer>

#include "client/request/Form.h"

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
};

/// The form of a body that fits the limits, else nothing.
std::optional<client::Form> FormWithinLimits(const QByteArray& body);

/// Listens on the loopback interface and reads the head of every request before the HTTP server may read its body.
/// Any program of the machine can connect, and any web page that a browser opens can post a form. So a request for
/// another host, one from a page of another origin, and one whose body is over the limit or of no stated length are
/// answered at once with an error status; their bodies are then read only to be dropped, until the sender stops.
class Gate : public QTcpServer {
public:
    using QTcpServer::QTcpServer;

    /// On a free port; false when there is none.
    bool Listen();
    /// What a request must name as its host: the address and the port.
    QByteArray Authority() const;

protected:
    void incomingConnection(qintptr descriptor) override;
};

}  // namespace server
