/*
 * Queues messages for the player, each cause once, and signals when the queue changes.
 */
#include "platform/Troubles.h"

#include "platform/Log.h"

namespace platform {

void Troubles::Report(const QString& cause, const QString& text) {
    if (told_.contains(cause)) return;
    // Stays after `Dismiss`, so the cause remains told.
    told_.insert(cause);
    Log("The player is told: " + QString(text).replace('\n', ' '));
    waiting_ << text;
    Q_EMIT changed();
}

void Troubles::Dismiss() {
    if (waiting_.isEmpty()) return;
    waiting_.removeFirst();
    Q_EMIT changed();
}

}  // namespace platform
