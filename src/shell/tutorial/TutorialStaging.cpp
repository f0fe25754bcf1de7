// Turns a written lesson into steps, and wires each to the table.

#include "shell/tutorial/TutorialManager.h"
#include "shell/tutorial/TutorialParts.h"

namespace shell {
namespace {

using Cue = TutorialMoment::Cue;
using Trigger = TutorialStep::Trigger;

constexpr double kTitleCardSeconds = 2.2;

}  // namespace

// Once the hand is over there is no replay left to hold, so from there on each step opens the next.
void TutorialManager::Stage(const TutorialScript& script) {
    std::vector<TutorialFlow*>& flows = tutorialFlowRoot->tutorialFlowList;
    tutorialFlowRoot->cover = cover;
    TutorialFlow* lastLoose = nullptr;
    for (const TutorialGroup& group : script.groups) {
        for (const TutorialStep& step : group.steps) {
            TutorialFlow* flow = AddStep(step, group.moment);
            // This must run before the push below, while `flows.back()` is still the preceding
            // step. A fast-forward flag on the very last step has no effect, as no step follows to
            // end it.
            if (!flows.empty() && flows.back()->step.fastForward) FastForward(*flows.back(), *flow);
            // The exchange hands over the previous loose step and remembers this one in its place.
            // The first loose step gets null, so its wait starts at once.
            if (!flow->setDictionary) OpenAfter(std::exchange(lastLoose, flow), group.moment.cue, flow);
            flows.push_back(flow);
        }
    }
    OpenAfter(lastLoose, Cue::ResultsClosed, endDialog);
    // The first step is neither numbered nor counted: of 8 steps, the second shows "1 / 7" and the
    // last "7 / 7".
    for (std::size_t i = 1; i < flows.size(); ++i) {
        flows[i]->progressText->SetText(QString("%1 / %2").arg(i).arg(flows.size() - 1));
    }
}

TutorialFlow* TutorialManager::AddStep(const TutorialStep& step, const TutorialMoment& moment) {
    const bool holdsReplay = moment.cue == Cue::Replay;
    auto* flow = (holdsReplay ? tutorialFlowRoot : rootCanvas)->Add<TutorialFlow>(step);
    flow->setDictionary = holdsReplay;
    flow->reproductionIndex = moment.reproductionIndex;
    SetTrigger(*flow);
    connect(flow, &scene::Object::liveChanged, this, [this, flow] {
        // A step that goes off clears the shown step only if it is still the one shown. If the
        // next step has opened first, its entry stays.
        if (flow->IsLive() || ShownStep() == flow) SetShownStep(flow->IsLive() ? flow : nullptr);
        Point();
    });
    return flow;
}

void TutorialManager::SetTrigger(TutorialFlow& flow) {
    switch (flow.step.trigger) {
        case Trigger::Tap:
            flow.nextButton->SetActive(true);
            flow.objectCloseNext = flow.nextButton;
            break;
        // No closing object is set here; the added child calls the flow's `Next` itself when its
        // effect ends.
        case Trigger::Animation: flow.Add<TutorialAnimationCall>(flow, kTitleCardSeconds); break;
        case Trigger::CallButton: flow.objectCloseNext = user_.nakiButton; break;
        case Trigger::Discard: flow.playerDahaiNext = &user_; break;
    }
}

void TutorialManager::FastForward(TutorialFlow& from, TutorialFlow& to) {
    from.closeAbleObjes.push_back(rootCanvas->Add<TutorialSpeedUp>(mahjongManager, true));
    from.closeAbleObjes.push_back(fastNotice);
    // The constructor leaves this object off, so it is switched on here, as a child of `to`, to
    // bring back the normal pace with that step.
    to.Add<TutorialSpeedUp>(mahjongManager, false)->SetActive(true);
    to.openDesAbleObjes.push_back(fastNotice);
}

void TutorialManager::OpenAfter(TutorialFlow* previous, Cue cue, scene::Object* next) {
    // The wait tests whether the awaited object is on, not whether it has just changed. If the
    // results are already closed when the wait starts, its next update opens `next`, which lets
    // consecutive loose steps follow one another.
    const scene::Object& awaited = cue == Cue::DrawDeclared ? *mahjongManager.ryukyokuDialog : *resultsClosed_;
    auto* wait = rootCanvas->Add<TutorialObjectOpenWait>(awaited, std::vector{next});
    previous ? previous->closeAbleObjes.push_back(wait) : wait->SetActive(true);
}

}  // namespace shell
