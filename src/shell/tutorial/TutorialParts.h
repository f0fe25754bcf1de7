#pragma once

#include "round/table/MahjongManager.h"
#include "scene/helpers/AnimationEffect.h"
#include "shell/tutorial/TutorialFlow.h"

// The small objects that steps switch on and off.

namespace shell {

/// The animation of a step that closes by itself. It plays when its step opens.
class TutorialAnimationCall : public scene::AnimationEffect {
public:
    TutorialAnimationCall(TutorialFlow& flow, double seconds) : AnimationEffect(seconds), tutorialFlow(flow) {}

    void CallFlowNext() {
        if (tutorialFlow.root) tutorialFlow.Next();
    }

protected:
    void Start() override {
        EffectStart([this] { CallFlowNext(); });
    }

private:
    TutorialFlow& tutorialFlow;
};

/// While it is on, waits for `target` to be on too; then switches `activeObjs` on and itself off. It is made off.
class TutorialObjectOpenWait : public scene::Object {
public:
    TutorialObjectOpenWait(const scene::Object& awaited, std::vector<scene::Object*> objects)
        : target(awaited), activeObjs(std::move(objects)) {
        SetActive(false);
    }

protected:
    void Update() override {
        if (!target.IsActive()) return;
        for (scene::Object* object : activeObjs) object->SetActive(true);
        SetActive(false);
    }

private:
    const scene::Object& target;
    std::vector<scene::Object*> activeObjs;
};

/// Sets the table's pace whenever it is switched on. It is made off.
class TutorialSpeedUp : public scene::Object {
public:
    TutorialSpeedUp(game::MahjongManager& table, bool fast) : mahjongManager(table), speedUp(fast) { SetActive(false); }

protected:
    void OnEnable() override { mahjongManager.SpeedUp(speedUp); }

private:
    game::MahjongManager& mahjongManager;
    bool speedUp;
};

/// Names a tutorial, for what belongs to that one alone.
struct TutorialObjectInfo {
    int targetTutorialID = 0;

    /// That tutorial is being played.
    bool CheckState() const;
};

}  // namespace shell
