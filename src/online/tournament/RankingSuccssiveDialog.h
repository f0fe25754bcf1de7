#pragma once

#include "client/reply/EventReplies.h"
#include "scene/widgets/Widgets.h"

namespace online {

/// The list of past tournaments, newest first.
class RankingSuccssiveDialog : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(scene::Button, nodeList)

public:
    /// Fifty years' worth, since the current id comes from a server and may be any number.
    static constexpr int kMostListed = 600;

    /// "第1回 2025年3月": the number counts from the first tournament that the game lists, and the month counts back
    /// from the current tournament's, as there is one a month. Only the number when the current month is not known;
    /// empty for an event before the first.
    static QString GetsureiKaiEventName(int eventId, const client::GetsureiKaiJson& current);

    void NodeCreate(const client::GetsureiKaiJson& current);
    void SelectNode(int eventId);

Q_SIGNALS:
    void selected(int eventId);
};

}  // namespace online
