#pragma once

#include "scene/widgets/Widgets.h"

namespace online {

/// The list of past tournaments, newest first.
class RankingSuccssiveDialog : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(scene::Button, nodeList)

public:
    /// The last event that has a name, and so the last that is listed.
    static constexpr int kLastNamedEventId = 42;

    /// "第1回 2017年9月"; empty for an event without a name.
    static QString GetsureiKaiEventName(int eventId);

    void NodeCreate(int currentEventId);
    void SelectNode(int eventId);

Q_SIGNALS:
    void selected(int eventId);
};

}  // namespace online
