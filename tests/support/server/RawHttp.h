#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <future>

/// A program of the machine that talks to a loopback port as it likes, on a thread of its own, so that a server on the
/// calling thread can answer. It sends the head and then the body, `repeat` times over, and stops sending once an
/// answer has come, as a browser does, or, when it is deaf, not before it has sent all.
struct RawHttp {
    QByteArray head;
    QByteArray body;
    qint64 repeat = 1;
    bool deaf = false;

    /// A form post's head, as a browser or a program would send it.
    static QByteArray Head(const QByteArray& path, const QByteArray& host, qint64 length, const QByteArray& more = {}) {
        return "POST " + path + " HTTP/1.1\r\nHost: " + host +
               "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " + QByteArray::number(length) +
               "\r\n" + more + "\r\n";
    }

    /// The answer's status, or 0 when none came.
    int Send(quint16 port) const {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const timeval wait{.tv_sec = 20, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        int status = 0;
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            Write(socket, head)) {
            for (qint64 i = 0; i < repeat && (deaf || !Answered(socket)) && Write(socket, body); ++i) {
            }
            status = ReadStatus(socket);
        }
        ::close(socket);
        return status;
    }

    /// Sends from another thread while this one runs the event loop.
    int SendWhileServing(quint16 port) const {
        auto sent = std::async(std::launch::async, [this, port] { return Send(port); });
        while (sent.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
            QCoreApplication::processEvents();
        }
        return sent.get();
    }

private:
    static bool Write(int socket, const QByteArray& bytes) {
        for (qsizetype at = 0; at < bytes.size();) {
            const ssize_t sent = ::send(socket, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
            if (sent <= 0) return false;
            at += sent;
        }
        return true;
    }
    static bool Answered(int socket) {
        pollfd watch{.fd = socket, .events = POLLIN, .revents = 0};
        return ::poll(&watch, 1, 0) > 0;
    }
    static int ReadStatus(int socket) {
        QByteArray reply;
        char buffer[4096];
        while (!reply.contains("\r\n")) {
            const ssize_t read = ::recv(socket, buffer, sizeof buffer, 0);
            if (read <= 0) break;
            reply.append(buffer, read);
        }
        return reply.startsWith("HTTP/1.1 ") ? reply.mid(9, 3).toInt() : 0;
    }
};
