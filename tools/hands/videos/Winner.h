#pragma once

#include "VideoPlan.h"
#include "round/seat/TestAI.h"

namespace hands {

/// The user's seat in a video. It builds the planned hand, and lets the other tiles go in the order a player would.
class Winner : public game::TestAI {
public:
    Winner(game::MahjongManager& table, const VideoPlan& plan) : TestAI(table, 0), plan_(plan), goal_(plan) {}

    /// The tiles that it has yet to draw.
    rules::HaiList Missing() const;
    /// The next call of the plan, once the hand holds its part of it.
    const Goal::Call* DueCall() const;
    bool IsReady() const { return Missing().empty() && Melds().size() == goal_.calls.size(); }

    /// Keeping to the plan has made it play badly, so the take is of no use.
    bool blundered = false;

protected:
    scene::Routine DahaiSelectThink() override;
    void ChooseOffer(rules::IHai hai, std::function<void(rules::NakiType)> answer) override;
    void MentsuSelection(const rules::MentsuList& mentsuList, const game::NakiParam& param, rules::NakiType type,
                         game::MentsuCallback finishAction) override;

private:
    scene::Routine AnswerNextFrame(rules::NakiType choice, std::function<void(rules::NakiType)> answer);
    rules::NakiType Choose(rules::IHai hai) const;
    bool WantsCall(const Goal::Call& call, rules::IHai hai) const;
    int ShantenWithout(rules::IHai hai) const;
    int Promise(rules::IHai hai) const;

    const VideoPlan& plan_;
    const Goal goal_;
};

}  // namespace hands
