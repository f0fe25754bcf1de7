#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <atomic>
#include <memory>

/// Answers each connection's first request on the loopback interface with one long reply, written only as fast as the
/// other side takes it, and then closes. On a thread of its own when asked, so that what a client on the calling thread
/// spends can be measured apart from it.
class StreamingServer : public QTcpServer {
public:
    struct Reply {
        qint64 size = 0;        ///< Of the body.
        bool announced = true;  ///< With its length in the head.
        QByteArray start;       ///< The body's first bytes; the rest is `fill`.
        char fill = 'x';
    };

    explicit StreamingServer(Reply reply, bool ownThread = false) : reply_(std::move(reply)) {
        if (!ownThread) {
            listen(QHostAddress::LocalHost);
            return;
        }
        thread_ = std::make_unique<QThread>();
        moveToThread(thread_.get());
        thread_->start();
        QMetaObject::invokeMethod(
            this, [this] { listen(QHostAddress::LocalHost); }, Qt::BlockingQueuedConnection);
    }
    ~StreamingServer() override {
        if (!thread_) return;
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::BlockingQueuedConnection);
        thread_->quit();
        thread_->wait();
    }

    QString Url(const QString& path = "/Group/Ask") const {
        return QString("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }
    /// Of the latest reply's body, as far as the other side could take it.
    qint64 Written() const { return written_; }

protected:
    void incomingConnection(qintptr handle) override {
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(handle);
        auto sent = std::make_shared<qint64>(-1);  // -1 until a request has come
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, sent] {
            socket->readAll();
            if (*sent >= 0) return;
            const QByteArray length =
                reply_.announced ? "Content-Length: " + QByteArray::number(reply_.size) + "\r\n" : "";
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/x-msgpack\r\n" + length +
                          "Connection: close\r\n\r\n");
            *sent = 0;
            Feed(*socket, *sent);
        });
        connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket, sent] { Feed(*socket, *sent); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    static constexpr qint64 kChunk = 1 << 16;

    void Feed(QTcpSocket& socket, qint64& sent) {
        if (sent < 0 || socket.bytesToWrite() > kChunk || socket.state() != QAbstractSocket::ConnectedState) return;
        if (sent == reply_.size) return socket.disconnectFromHost();
        written_ = sent - socket.bytesToWrite();
        const QByteArray next = sent < reply_.start.size()
                                    ? reply_.start.mid(sent)
                                    : QByteArray(std::min(kChunk, reply_.size - sent), reply_.fill);
        sent += socket.write(next.left(reply_.size - sent));
    }

    const Reply reply_;
    std::atomic<qint64> written_ = 0;
    std::unique_ptr<QThread> thread_;
};
