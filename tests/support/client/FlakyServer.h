#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <deque>
#include <functional>

#include "client/request/Url.h"

/// A server behind a bad line, on the loopback interface. Each request is answered in full by `answer`, as a server
/// books what it is asked; then the line does to the reply what the next of `faults` says, and passes the rest whole.
class FlakyServer : public QTcpServer {
public:
    enum class Fault {
        None,
        CutInHalf,  ///< Its length announced, half of it sent, and the connection closed.
        Trickle,    ///< The head, then one byte of the body every `trickleSeconds`.
        Status500,  ///< The body under an error status.
        Garbage,    ///< Bytes that no MessagePack reader takes.
        Silence,    ///< Nothing at all, and the connection left open.
    };
    /// Takes the path and the body of a request, and gives the body of its reply.
    using Answer = std::function<QByteArray(const QString& path, const QByteArray& body)>;

    explicit FlakyServer(Answer answer) : answer_(std::move(answer)) { listen(QHostAddress::LocalHost); }
    /// Passes each request on to the server at `base`, as a proxy.
    explicit FlakyServer(QString base) : base_(std::move(base)) { listen(QHostAddress::LocalHost); }

    /// The server that it passes requests on to, which may change, as the local server's port does at each start.
    void PassTo(const QString& base) { base_ = base; }

    QString Url(const QString& path = "") const { return QString("http://127.0.0.1:%1%2").arg(serverPort()).arg(path); }

    std::deque<Fault> faults;
    /// The path whose replies take the faults; all when empty.
    QString faultyPath;
    /// Drops the booking id from the forms that it passes on, as a server that doesn't know it ignores it.
    bool forgetsIds = false;
    double trickleSeconds = 1;
    /// The paths of the requests so far, and their bodies.
    QStringList paths;
    QByteArrayList bodies;

protected:
    void incomingConnection(qintptr handle) override {
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(handle);
        auto received = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
            *received += socket->readAll();
            const qsizetype headEnd = received->indexOf("\r\n\r\n");
            if (headEnd < 0) return;
            const QByteArray head = received->left(headEnd).toLower();
            const qsizetype at = head.indexOf("content-length:");
            const qint64 length = at < 0 ? 0 : head.mid(at + 15).split('\r').front().trimmed().toLongLong();
            if (received->size() < headEnd + 4 + length) return;
            const QString path = QString::fromLatin1(received->split(' ').value(1));
            const QByteArray body = received->mid(headEnd + 4, length);
            received->clear();
            paths << path;
            bodies << body;
            const bool faulty = faultyPath.isEmpty() || path == faultyPath;
            if (answer_) return Reply(*socket, answer_(path, body), faulty);
            QNetworkRequest request(QUrl(base_ + path));
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
            // The game's token for its own server, which a line in between carries on as it came.
            const QByteArray tokenHeader = QByteArray(client::Url::kLocalTokenHeader).toLower() + ':';
            if (const qsizetype token = head.indexOf(tokenHeader); token >= 0) {
                request.setRawHeader(client::Url::kLocalTokenHeader,
                                     head.mid(token + tokenHeader.size()).split('\r').front().trimmed());
            }
            const qsizetype id = body.indexOf("&requestId=");
            QNetworkReply* passed = network_.post(request, forgetsIds && id >= 0 ? body.left(id) : body);
            connect(passed, &QNetworkReply::finished, this, [this, passed, faulty, socket = QPointer(socket)] {
                passed->deleteLater();
                if (socket) Reply(*socket, passed->readAll(), faulty);
            });
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    void Reply(QTcpSocket& socket, QByteArray body, bool faulty) {
        const Fault fault = faults.empty() || !faulty ? Fault::None : faults.front();
        if (!faults.empty() && faulty) faults.pop_front();
        if (fault == Fault::Silence) return;
        if (fault == Fault::Garbage) body = QByteArray(body.size() + 1, '\xc1');
        const QByteArray status = fault == Fault::Status500 ? "500 Internal Server Error" : "200 OK";
        socket.write("HTTP/1.1 " + status + "\r\nContent-Type: application/x-msgpack\r\nContent-Length: " +
                     QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n");
        if (fault == Fault::CutInHalf) {
            socket.write(body.left(body.size() / 2));
            socket.disconnectFromHost();
        } else if (fault == Fault::Trickle) {
            auto* timer = new QTimer(&socket);
            connect(timer, &QTimer::timeout, &socket, [&socket, timer, body, sent = qsizetype{0}]() mutable {
                if (sent == body.size()) return timer->stop(), socket.disconnectFromHost();
                socket.write(body.mid(sent++, 1));
            });
            timer->start(static_cast<int>(trickleSeconds * 1000));
        } else {
            socket.write(body);
            socket.disconnectFromHost();
        }
    }

    Answer answer_;
    QString base_;
    QNetworkAccessManager network_;
};
