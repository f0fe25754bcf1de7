/*
 * Plays the user's seat so that the planned hand grows out of ordinary turns. Missing and DueCall
 * compare the held tiles with the plan at the current number of melds, so each meld made moves the
 * plan on to its next call. DahaiSelectThink discards only what the plan can spare, and
 * ChooseOffer decides on wins, calls and reach. Where the plan forces poor play, blundered is set,
 * and Director drops the take.
 */
#include "Winner.h"

#include "round/table/MahjongManager.h"
#include "rules/shanten/ShantenUtil.h"
#include "rules/tile/HaiUtility.h"

namespace hands {

using rules::HaiList;
using rules::IHai;
using rules::NakiType;
using rules::HaiUtility::RemoveHai;

HaiList Winner::Missing() const {
    return RemoveHai(goal_.OwnTiles(Melds().size()), GetAllTeHai());
}

const Goal::Call* Winner::DueCall() const {
    // With all calls made there is no next one, and the index below would be past the end.
    if (Melds().size() == goal_.calls.size()) return nullptr;
    const Goal::Call& call = goal_.calls[Melds().size()];
    return RemoveHai(call.OwnTiles(), GetAllTeHai()).empty() ? &call : nullptr;
}

scene::Routine Winner::DahaiSelectThink() {
    const HaiList held = GetAllTeHai();
    const HaiList spare = RemoveHai(held, goal_.OwnTiles(Melds().size()));
    // All held tiles belong to the plan, so no discard is chosen and the take is given up.
    if (spare.empty()) {
        blundered = true;
        co_return;
    }
    // The lowest shanten decides, and Promise only breaks ties.
    _daHai = std::ranges::min(spare, {}, [this](IHai hai) { return std::pair(ShantenWithout(hai), Promise(hai)); });

    const int shanten = ShantenWithout(*_daHai);
    // Looks at planned tiles too: if discarding one of them would leave a better hand, keeping to
    // the plan has cost progress.
    const bool goesBack = std::ranges::any_of(held, [&](IHai hai) { return ShantenWithout(hai) < shanten; });
    const bool shouldFold =
        shanten > rules::kShantenTenpai && std::ranges::any_of(mahjongManager.AllPlayer(), &PlayerBase::IsReached);
    blundered = blundered || goesBack || shouldFold;
}

int Winner::ShantenWithout(IHai hai) const {
    return rules::ShantenUtil::GetBestShantenAll(RemoveHai(GetAllTeHai(), {&hai, 1}), Melds(), true);
}

// Guest winds go first, then terminals, valuable honours and the simples from the outside in.
int Winner::Promise(IHai hai) const {
    const bool valuable = hai.IsDragon() || hai.IsWind(Fan()) || hai.IsWind(game::MahjongManager::State().Ba);
    // The smallest sum is discarded first. Alone, a guest wind gives 0, a 1 or 9 gives 2, a
    // valuable honour 3, a 2 or 8 gives 4 and the rest 6. A neighbour adds 8 and an equal tile 12,
    // so a pair of guest winds outlasts a lone 5.
    const int alone = hai.IsHonour() ? (valuable ? 3 : 0) : 2 * std::min({hai.Number(), 10 - hai.Number(), 3});
    return alone + 4 * Closeness(RemoveHai(GetAllTeHai(), {&hai, 1}), hai);
}

// The frame in between lets the director pick the tile that follows a kan.
void Winner::ChooseOffer(IHai hai, std::function<void(NakiType)> answer) {
    StartRoutine(AnswerNextFrame(Choose(hai), std::move(answer)));
}

scene::Routine Winner::AnswerNextFrame(NakiType choice, std::function<void(NakiType)> answer) {
    co_await scene::NextFrame();
    answer(choice);
}

NakiType Winner::Choose(IHai hai) const {
    const auto offered = [this](NakiType type) { return std::ranges::count(nakiType, type) > 0; };
    // A win goes before everything else, and a planned call before reach.
    if (offered(NakiType::TsumoAgari)) return NakiType::TsumoAgari;
    if (const Goal::Call* call = DueCall(); call && offered(call->type) && WantsCall(*call, hai)) return call->type;
    const bool declares = plan_.Has(rules::YakuName::Reach) || plan_.Has(rules::YakuName::DoubleReach);
    return declares && offered(NakiType::Reach) && IsReady() ? NakiType::Reach : NakiType::NakiPass;
}

bool Winner::WantsCall(const Goal::Call& call, IHai hai) const {
    // A plan that wins after the kan holds it back until nothing else is missing, so that the next
    // tile can complete the hand.
    if (!call.TakesDiscard()) return plan_.finish != Finish::Rinshan || Missing().empty();
    const auto shanten = [this](const HaiList& tiles) {
        return rules::ShantenUtil::GetBestShanten(tiles, Melds(), true);
    };
    const bool advances = shanten(rules::HaiUtility::With(Hand(), hai)) < shanten(Hand());
    // The discard must be the tile that the plan lists first. A chi or pon must also lower the
    // shanten, which an open kan need not do.
    return hai.Id() == call.tiles.front().Id() && (advances || call.type == NakiType::DaiMinKan);
}

void Winner::MentsuSelection(const rules::MentsuList& mentsuList, const game::NakiParam& /*param*/, NakiType /*type*/,
                             game::MentsuCallback finishAction) {
    // The meld being made is not counted yet, so the count is its index. For a planned 423s, an
    // offered 345s leaves 2s over and is passed by, while 234s leaves nothing.
    const HaiList& planned = goal_.calls.at(Melds().size()).tiles;
    finishAction(*std::ranges::find_if(
        mentsuList, [&](const rules::IMentsu& meld) { return RemoveHai(planned, meld.HaiList()).empty(); }));
}

}  // namespace hands
