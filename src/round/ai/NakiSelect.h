#pragma once

#include "rules/table/TableView.h"

/// The two judgements behind `NakiSelect`. `point` is the value of the hand's best discard.
namespace game::MahjongAI {

bool WantsReach(const rules::TableView& table, int seat, float point);

/// Whether to take a call or a kan on `last`. The tile is weighed as if it were drawn; the meld is not modelled.
bool WantsCall(const rules::TableView& table, int seat, rules::IHai last, float point);

}  // namespace game::MahjongAI
