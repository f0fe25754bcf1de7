#pragma once

#include <array>

#include "online/event/EventRequests.h"
#include "scene/widgets/Widgets.h"

namespace online {

/// The rankings of the current daily event and of the six before it, as far as they have been loaded.
using WeekRankings = std::array<std::optional<client::DailyRankingJson>, 7>;

class DailyWeekRankNode : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Label, day)
    SCENE_CHILD(scene::Label, rank)
    SCENE_CHILD(scene::Label, point)

public:
    /// `rows` is one day's ranking, and not empty.
    void SetInfo(const std::vector<client::DailyRankingJson::RankingDto>& rows, PlayerId player);
};

/// The page of a daily profile with the player's placing and best win on each day, newest first.
class DailyWeekRankDialog : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(online::DailyWeekRankNode, nodeList)
    SCENE_HIDDEN(scene::Object, noDataObje)

public:
    void Open(PlayerId player);

    const WeekRankings* rankings = nullptr;
};

}  // namespace online
