#pragma once

#include "round/seat/TestAI.h"

namespace game {

/// A computer seat in a staged hand (`GameState::stagedHand`). It plays its part as long as the live hand has gone
/// just as the staged one does, and thinks for itself from then on.
class StagedSeat : public TestAI {
public:
    using TestAI::TestAI;

protected:
    scene::Routine DahaiSelectThink() override;
    void ChooseOffer(rules::IHai hai, std::function<void(rules::NakiType)> answer) override;
    void MentsuSelection(const rules::MentsuList& mentsuList, const NakiParam& param, rules::NakiType type,
                         MentsuCallback finishAction) override;
    bool TakesRon() const override;
};

}  // namespace game
