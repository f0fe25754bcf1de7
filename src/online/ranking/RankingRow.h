#pragma once

#include "online/event/EventRequests.h"
#include "online/list/InfiniteScroll.h"
#include "scene/widgets/Widgets.h"

namespace online {

/// One player's line in either event's ranking.
class RankingRow : public online::ScrollRow {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Label, name)
    SCENE_CHILD(scene::Label, rank)
    SCENE_CHILD(scene::Label, point)
    SCENE_CHILD(scene::Label, kyoku)
    SCENE_CHILD(scene::Button, profileButton)
    SCENE_PROPERTY(int, placing, Placing)
    SCENE_PROPERTY(bool, isUser, IsUser)

public:
    /// What a line says, whichever event it comes from.
    struct Entry {
        /// Nothing for a row that the server left out.
        std::optional<PlayerId> player;
        QString name;
        int placing = 0;
        QString point = "-";
        int kyoku = 0;
    };

    void SetInfo(const Entry& entry);
    void SetName(const QString& playerName);
    QString GetName() const { return name->Text(); }
    QString GetPoint() const { return point->Text(); }
    const std::optional<PlayerId>& Player() const { return player_; }

private:
    std::optional<PlayerId> player_;
};

}  // namespace online
