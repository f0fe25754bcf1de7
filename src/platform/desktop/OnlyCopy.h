#pragma once

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLockFile>
#include <QTimer>
#include <functional>

namespace platform {

/// One copy of the game for each data folder, as desktop programs go. The first launch holds a lock file there, and a
/// later one finds it held; a lock that no running copy holds is taken over, whatever it holds: nothing (a power cut
/// right after it was made), a process of another machine, or a process id that is now another's or this launch's own.
/// The system's own lock on the file, which a copy holds while it runs, keeps a running copy's lock from being taken.
class OnlyCopy {
public:
    /// Tries to take the folder, which must exist. A lock that can't be written, as on a full disk, is logged and
    /// counts as taken, since nothing else would let the game start.
    explicit OnlyCopy(const QString& dataFolder);

    /// False when another copy holds the folder.
    bool Held() const { return held_; }

    /// From a later launch: asks the copy that holds the folder to bring its window to the front. False when it doesn't
    /// answer within a few seconds.
    bool ShowRunning();
    /// In the copy that holds the folder: what a later launch asks for. The window is brought forward a few times a
    /// second at most, however often it is asked.
    void OnShowAsked(std::function<void()> show);

    /// The socket by which a later launch asks, in a folder that only the player can open: the session's runtime
    /// folder, or else the data folder. Empty when neither gives a name that a socket can have.
    static QString SocketName(const QString& dataFolder);

private:
    QString name_;
    QLockFile lock_;
    bool held_ = false;
    QLocalServer asked_;
    std::function<void()> show_;
    QTimer showing_;  ///< While it runs, a later request is kept for its end.
    bool pending_ = false;
};

}  // namespace platform
