#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <functional>

namespace platform {

/// One copy of the game for each data folder, as desktop programs go. The first launch holds a lock file there, and a
/// later one finds it held; a lock that a process left when it died is taken over.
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
    /// In the copy that holds the folder: what a later launch asks for.
    void OnShowAsked(std::function<void()> show);

private:
    QString name_;  ///< Of the socket by which a later launch asks.
    QLockFile lock_;
    bool held_ = false;
    QLocalServer asked_;
};

}  // namespace platform
