#pragma once

#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

/// A program of the machine that talks to a loopback port as it likes, on a thread of its own, so that a server on the
/// calling thread can answer. It sends the head and then, each after a `pause`, the body `repeat` times over, and stops
/// sending once an answer has come, as a browser does, or, when it is deaf, not before it has sent all. Then it reads
/// `answers` replies, and when it waits for the close, on until the server closes. A server that stops reading or
/// answering fails it within seconds. When the parts come `apart`, each is sent once the server, which must then run in
/// this process, has read all that came before it, so that it never reads two parts at once however busy the machine.
struct RawHttp {
    QByteArray head;
    QByteArray body;
    qint64 repeat = 1;
    bool deaf = false;
    int answers = 1;
    bool untilClosed = false;
    std::chrono::milliseconds pause{0};
    bool apart = false;

    static constexpr timeval kWait{.tv_sec = 5, .tv_usec = 0};

    /// A form post's head, as a browser or a program would send it.
    static QByteArray Head(const QByteArray& path, const QByteArray& host, qint64 length, const QByteArray& more = {}) {
        return "POST " + path + " HTTP/1.1\r\nHost: " + host +
               "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " + QByteArray::number(length) +
               "\r\n" + more + "\r\n";
    }

    /// A connection of its own, or -1.
    static int Open(quint16 port) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &kWait, sizeof kWait);
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &kWait, sizeof kWait);
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return socket;
        ::close(socket);
        return -1;
    }

    /// Whether the other side has closed the connection, or cut it off, after what has come, which is dropped.
    static bool IsClosed(int socket) {
        char buffer[4096];
        ssize_t read = 0;
        while ((read = ::recv(socket, buffer, sizeof buffer, MSG_DONTWAIT)) > 0) {
        }
        return read == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }

    /// The statuses of the replies in the order in which they came, "closed" after them when the server closed the
    /// connection, and "cut off" when the server stopped taking what a deaf sender sent; an empty text for nothing.
    std::string Send(quint16 port) const {
        const int socket = Open(port);
        std::string answer;
        if (socket >= 0 && Write(socket, head)) {
            bool sent = true;
            for (qint64 i = 0; sent && i < repeat && (deaf || !Answered(socket)); ++i) {
                std::this_thread::sleep_for(pause);
                if (apart && !ReadByServer(socket)) {
                    ::close(socket);
                    return "not read";
                }
                sent = Write(socket, body);
            }
            answer = Read(socket);
            if (!sent && deaf) answer += answer.empty() ? "cut off" : " cut off";
        }
        if (socket >= 0) ::close(socket);
        return answer;
    }

    /// Sends from another thread while this one runs the event loop.
    std::string SendWhileServing(quint16 port) const {
        QEventLoop loop;
        std::string answer;
        std::thread sender([&] {
            answer = Send(port);
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        loop.exec();
        sender.join();
        return answer;
    }

    /// The uid that `AsAnotherUser` takes: nobody's, which owns no file of the game.
    static constexpr uid_t kOtherUser = 65534;

    /// Sends `request` whole from a child process of the user `kOtherUser`, while this one runs the event loop, and
    /// answers the status of the reply that comes, an empty text for none. Only for root, which may become that user;
    /// "not that user" when the child could not. The child makes only system calls, as a child of a process with
    /// threads must.
    static std::string AsAnotherUser(quint16 port, const QByteArray& request) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int channel[2];
        if (::pipe(channel) != 0) return "no pipe";
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(channel[0]);
            if (::setgroups(0, nullptr) != 0 || ::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0 ||
                ::getuid() != kOtherUser || ::geteuid() != kOtherUser) {
                ::_exit(2);
            }
            const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
            ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &kWait, sizeof kWait);
            if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) ::_exit(3);
            for (qsizetype at = 0; at < request.size();) {
                const ssize_t sent = ::send(socket, request.constData() + at, request.size() - at, MSG_NOSIGNAL);
                if (sent <= 0) break;
                at += sent;
            }
            char status[12];  // "HTTP/1.1 403"
            ssize_t got = 0;
            for (ssize_t more = 1; got < ssize_t(sizeof status) && more > 0; got += more) {
                more = ::recv(socket, status + got, sizeof status - got, 0);
                if (more < 0) more = 0;
            }
            if (got == sizeof status) (void)!::write(channel[1], status + 9, 3);
            ::_exit(0);
        }
        ::close(channel[1]);
        if (child < 0) {
            ::close(channel[0]);
            return "no child";
        }
        int ended = 0;
        QElapsedTimer clock;
        clock.start();
        while (::waitpid(child, &ended, WNOHANG) == 0) {
            if (clock.elapsed() > 20'000) ::kill(child, SIGKILL);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        char status[3];
        const ssize_t got = ::read(channel[0], status, sizeof status);
        ::close(channel[0]);
        if (WIFEXITED(ended) && WEXITSTATUS(ended) == 2) return "not that user";
        return got == 3 ? std::string(status, 3) : std::string();
    }

private:
    /// Waits until the other end of the connection, in this process, has read whatever came: its queue in the kernel is
    /// empty. False when it has not after `kWait`.
    static bool ReadByServer(int socket) {
        sockaddr_in mine{}, theirs{};
        socklen_t length = sizeof mine;
        if (::getsockname(socket, reinterpret_cast<sockaddr*>(&mine), &length) != 0) return false;
        length = sizeof theirs;
        if (::getpeername(socket, reinterpret_cast<sockaddr*>(&theirs), &length) != 0) return false;
        const auto same = [](const sockaddr_in& a, const sockaddr_in& b) {
            return a.sin_family == b.sin_family && a.sin_port == b.sin_port && a.sin_addr.s_addr == b.sin_addr.s_addr;
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kWait.tv_sec);
        do {
            std::error_code error;
            for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
                const int other = std::atoi(entry.path().filename().c_str());
                sockaddr_in near{}, far{};
                socklen_t nearLength = sizeof near, farLength = sizeof far;
                int unread = -1;
                if (::getsockname(other, reinterpret_cast<sockaddr*>(&near), &nearLength) == 0 &&
                    ::getpeername(other, reinterpret_cast<sockaddr*>(&far), &farLength) == 0 && same(near, theirs) &&
                    same(far, mine) && ::ioctl(other, FIONREAD, &unread) == 0 && unread == 0) {
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }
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
    /// Reads whole replies, each of the length that it states.
    std::string Read(int socket) const {
        QByteArray bytes;
        std::string answer;
        int read = 0;
        const auto more = [&] {
            char buffer[1 << 16];
            const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
            if (got > 0) bytes.append(buffer, got);
            return got;
        };
        while (read < answers || untilClosed) {
            const qsizetype end = bytes.indexOf("\r\n\r\n");
            if (end < 0) {
                const ssize_t got = more();
                if (got == 0 && untilClosed) answer += answer.empty() ? "closed" : " closed";
                if (got <= 0) break;
                continue;
            }
            const QByteArray replyHead = bytes.left(end).toLower();
            const qsizetype length = replyHead.indexOf("content-length:");
            const qint64 body = length < 0 ? 0 : replyHead.mid(length + 15).split('\r').first().trimmed().toLongLong();
            if (bytes.size() < end + 4 + body) {
                if (more() <= 0) break;
                continue;
            }
            if (!bytes.startsWith("HTTP/1.")) break;
            answer += (answer.empty() ? "" : " ") + bytes.mid(9, 3).toStdString();
            bytes.remove(0, end + 4 + body);
            ++read;
        }
        return answer;
    }
};
