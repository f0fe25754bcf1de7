#pragma once

#include "round/seat/Opponent.h"

namespace game {

/// A computer player: it asks `MahjongAI`, or in a replay the record.
class TestAI : public Opponent {
public:
    /// No discard comes sooner than this many real seconds.
    static constexpr double timeLimitWait = 0.25;

    using Opponent::DaHaiSelect;
    using Opponent::Opponent;

    void Tsumo(rules::IHai hai) override;
    void JudgeNakiBefore(rules::IHai hai, Offers offers, int who, Action finishAction) override;
    void JudgeNakiAfter(rules::IHai daHai, Offers offers, int who, PlayerBase& targetPlayer) override;
    void JudgeRon(PlayerBase& targetPlayer, rules::IHai hai) override;
    void DaHaiSelect() override;
    void Reach() override;

    /// The seat has folded, for the rest of the hand.
    bool ori = false;

protected:
    /// The live decisions. The first sets `_daHai`.
    virtual scene::Routine DahaiSelectThink();
    virtual void ChooseOffer(rules::IHai hai, std::function<void(rules::NakiType)> answer);
    virtual bool TakesRon() const { return true; }

private:
    void AnswerOffers(rules::IHai hai, Action finish);
    scene::Routine ThinkAndWait();
    scene::Routine JudgeWait(double startThinkTime);
    scene::Routine Fold();
    scene::Routine Attack(int nowShanten);
};

}  // namespace game
