#pragma once

#include "online/level/AnimationEventReceiver.h"
#include "scene/widgets/Widgets.h"

namespace online {

/// Books the level points of a normal game and counts from the old total to the new, once `root` can be seen.
class GetRankPointDialog : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_HIDDEN(scene::Object, root)
    SCENE_CHILD(scene::Label, rankText)
    SCENE_CHILD(scene::Label, pointText)
    SCENE_HIDDEN(scene::Label, subPointText)  ///< The points still to be counted.
    SCENE_CHILD(scene::Image, gauge)
    SCENE_CHILD(online::AnimationEventReceiver, eventReceiver)

public:
    /// The one way to earn level points.
    void SetInfo(int place);

    // Previews of the effect, which book nothing. They act in developer mode only.
    void TestUp() { Test(1, 10); }
    void TestDown() { Test(1041, 1020); }
    void TestMax() { Test(1130, 1140); }

    QString upColor = "#7fd8f0";
    QString downColor = "#ff8a7a";
    /// How many frames the count takes.
    float animationFrameTime = 100;

protected:
    void Update() override;

private:
    void Test(int from, int to);
    void StartCount(int from, int to);
    scene::Routine Count(int from, int to);
    void Refresh(float points, int target);

    float fillTarget_ = 0;
};

}  // namespace online
