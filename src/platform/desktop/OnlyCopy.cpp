#include "platform/desktop/OnlyCopy.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QThread>

#include "platform/Log.h"

namespace platform {
namespace {

constexpr int kConnectMilliseconds = 1000;
/// The copy answers from its event loop, which begins a second or two after its launch, more on a busy machine.
constexpr int kAnswerMilliseconds = 10000;

}  // namespace

OnlyCopy::OnlyCopy(const QString& dataFolder)
    : name_("miruteo-" + QCryptographicHash::hash(QDir(dataFolder).absolutePath().toUtf8(), QCryptographicHash::Sha256)
                             .toHex()
                             .left(32)),
      lock_(dataFolder + "/running.lock") {
    lock_.setStaleLockTime(0);  // a lock is stale only when its process has gone, however long it has been held
    held_ = lock_.tryLock(0);
    if (!held_ && lock_.error() != QLockFile::LockFailedError) {
        LogError("The game can't tell whether another copy uses " + dataFolder + ", since it can't write " +
                 lock_.fileName() + ".");
        held_ = true;
    }
}

bool OnlyCopy::ShowRunning() {
    // A socket without a file, of which there is nothing to clean up after a crash.
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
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
    asked_.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    QObject::connect(&asked_, &QLocalServer::newConnection, &asked_, [this, show = std::move(show)] {
        while (QLocalSocket* socket = asked_.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            show();
            socket->write("shown\n");
            socket->disconnectFromServer();
        }
    });
    if (!asked_.listen(name_)) LogError("A later launch can't ask this copy for its window: " + asked_.errorString());
}

}  // namespace platform
