#include "platform/desktop/OnlyCopy.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QThread>

#include "platform/Log.h"

namespace platform {
namespace {

constexpr int kConnectMilliseconds = 1000;
/// The copy answers from its event loop, which begins a second or two after its launch, more on a busy machine.
constexpr int kAnswerMilliseconds = 10000;
/// A lock that no live process of this machine holds and that is older than this is taken over. A copy that is
/// starting holds the system's lock on the file from the moment it is made, so this is only a margin: the system's
/// lock is what keeps a running copy's file.
constexpr int kStaleMilliseconds = 3000;
/// Between two raises of the window.
constexpr int kShowMilliseconds = 250;

/// A folder of the player's own, which no other user can open.
bool Private(const QString& folder) {
    struct stat found {};
    return QDir::isAbsolutePath(folder) && ::stat(QFile::encodeName(folder).constData(), &found) == 0 &&
           S_ISDIR(found.st_mode) && found.st_uid == ::geteuid() && (found.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

bool FitsASocket(const QString& path) {
    return QFile::encodeName(path).size() < static_cast<qsizetype>(sizeof(sockaddr_un::sun_path));
}

}  // namespace

QString OnlyCopy::SocketName(const QString& dataFolder) {
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    const QString inRuntime =
        runtime + "/miruteo-" +
        QCryptographicHash::hash(QDir(dataFolder).absolutePath().toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    if (Private(runtime) && FitsASocket(inRuntime)) return inRuntime;
    const QString inData = QDir(dataFolder).absoluteFilePath("running.socket");
    if (FitsASocket(inData)) return inData;
    return {};
}

OnlyCopy::OnlyCopy(const QString& dataFolder) : name_(SocketName(dataFolder)), lock_(dataFolder + "/running.lock") {
    lock_.setStaleLockTime(kStaleMilliseconds);
    held_ = lock_.tryLock(0);
    if (held_) {
        QFile::setPermissions(lock_.fileName(), QFile::ReadOwner | QFile::WriteOwner);
    } else if (lock_.error() != QLockFile::LockFailedError) {
        LogError("The game can't tell whether another copy uses " + dataFolder + ", since it can't write " +
                 lock_.fileName() + ".");
        held_ = true;
    }
}

bool OnlyCopy::ShowRunning() {
    if (name_.isEmpty()) return false;
    QLocalSocket socket;
    // A copy launched at the same moment listens a little after it has taken the lock.
    QDeadlineTimer connecting(kConnectMilliseconds);
    for (socket.connectToServer(name_); !socket.waitForConnected(kConnectMilliseconds); socket.connectToServer(name_)) {
        if (connecting.hasExpired()) return false;
        QThread::msleep(50);
    }
    return socket.write("show\n") > 0 && socket.waitForBytesWritten(kConnectMilliseconds) &&
           socket.waitForReadyRead(kAnswerMilliseconds);
}

void OnlyCopy::OnShowAsked(std::function<void()> show) {
    show_ = std::move(show);
    showing_.setSingleShot(true);
    showing_.setInterval(kShowMilliseconds);
    QObject::connect(&showing_, &QTimer::timeout, &showing_, [this] {
        if (!std::exchange(pending_, false)) return;
        show_();
        showing_.start();
    });
    QObject::connect(&asked_, &QLocalServer::newConnection, &asked_, [this] {
        while (QLocalSocket* socket = asked_.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            if (showing_.isActive()) {
                pending_ = true;
            } else {
                show_();
                showing_.start();
            }
            socket->write("shown\n");
            socket->disconnectFromServer();
        }
    });
    if (name_.isEmpty()) {
        LogError("A later launch can't ask this copy for its window: the data folder's path is too long for a socket.");
        return;
    }
    // This copy holds the lock, so a socket that is there was left by one that has ended.
    QLocalServer::removeServer(name_);
    asked_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!asked_.listen(name_)) LogError("A later launch can't ask this copy for its window: " + asked_.errorString());
}

}  // namespace platform
