#pragma once

#include <QObject>
#include <QSet>
#include <QStringList>

namespace platform {

/// What keeps the game from keeping the player's progress, or from reaching its own server, to be told to the player in
/// the game: each cause once a run, however often it recurs. Whatever failed is still tried at the next chance.
class Troubles : public QObject {
    Q_OBJECT

public:
    /// Tells the player `text` unless `cause` was told before in this run.
    void Report(const QString& cause, const QString& text);
    /// What the player has yet to see, the oldest first.
    const QStringList& Waiting() const { return waiting_; }
    /// The player has seen the oldest.
    void Dismiss();

Q_SIGNALS:
    void changed();

private:
    QSet<QString> told_;
    QStringList waiting_;
};

}  // namespace platform
