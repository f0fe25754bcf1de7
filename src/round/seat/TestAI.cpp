/*
 * Plays a seat without a person, by following the hand record or by thinking for itself. Calls and
 * wins on the own draw go through `AnswerOffers`, and a ron is decided in `JudgeRon`; the answer
 * may come at once or frames later from a routine. For a discard, the choice is left in `_daHai`,
 * and `PlayerBase::DaHaiSelect` confirms it only after the thinking and the pause, which releases
 * the routine that waits for the tile.
 */
#include "round/seat/TestAI.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Platform.h"
#include "round/ai/MahjongAI.h"
#include "round/table/MahjongManager.h"
#include "rules/shanten/ShantenUtil.h"
#include "scene/Runtime.h"
#include "store/debug/MahjongDebugManager.h"

namespace game {
namespace {

using MahjongAI::DahaiThinkResult;
using rules::HaiSpan;
using rules::IHai;
using rules::NakiType;

// Unscoped, so that the values can serve as case labels for `kikenHaiSearch` in `Fold`. Reordering
// them changes how a given level folds.
enum KikenHaiSearch { kEveryTile, kEveryOtherTile, kAnyTile };

// Needs at least one tile, and may pick a fixed one.
IHai RandomTile(HaiSpan tiles) {
    return tiles[platform::Rng().Range(0, static_cast<int>(tiles.size()))];
}

template <class Predicate>
std::optional<IHai> FirstFree(HaiSpan tiles, Predicate fits) {
    const auto found = std::ranges::find_if(tiles, [&](IHai hai) { return !hai.IsFixed() && fits(hai); });
    return found == tiles.end() ? std::nullopt : std::optional(*found);
}

std::optional<IHai> FirstFree(HaiSpan tiles) {
    return FirstFree(tiles, [](IHai) { return true; });
}

// Takes the lowest danger among the free tiles it looks at, the earliest on a tie. With 14 tiles
// and a stride of 2 it sees indices 0 to 12, so a drawn tile at 13 is never weighed. If none of
// those is free, the first tile is returned, fixed or not.
IHai SafestTile(HaiSpan tiles, const rules::IdCount& danger, std::size_t stride) {
    std::optional<IHai> safest;
    for (std::size_t i = 0; i < tiles.size(); i += stride) {
        if (!tiles[i].IsFixed() && (!safest || danger[tiles[i].Id()] < danger[safest->Id()])) safest = tiles[i];
    }
    return safest.value_or(tiles.front());
}

/// A plain five goes before the red one, wherever it lies in the hand.
IHai SpareRedFive(IHai choice, HaiSpan tehai) {
    const auto isPlainTwin = [&](IHai hai) { return hai.Id() == choice.Id() && !hai.IsAka(); };
    return choice.IsAka() ? FirstFree(tehai, isPlainTwin).value_or(choice) : choice;
}

}  // namespace

void TestAI::Tsumo(IHai hai) {
    Opponent::Tsumo(hai);
    // The drawn tile stands as the choice until a decision replaces it.
    _daHai = hai;
    TsumoHaiReposition();
}

void TestAI::Reach() {
    Opponent::Reach();
    // Replaces the drawn tile as the choice. The result is empty if each tile is fixed.
    _daHai = FirstFree(GetAllTeHai());
}

void TestAI::JudgeNakiBefore(IHai hai, Offers offers, int who, Action finishAction) {
    // The finish action is kept from the base, because `AnswerOffers` runs it after the answer.
    // The base comes first, since `AnswerOffers` reads the noted `nakiType`.
    Opponent::JudgeNakiBefore(hai, std::move(offers), who, {});
    AnswerOffers(hai, std::move(finishAction));
}

void TestAI::JudgeNakiAfter(IHai daHai, Offers offers, int who, PlayerBase& targetPlayer) {
    Opponent::JudgeNakiAfter(daHai, std::move(offers), who, targetPlayer);
    AnswerOffers(daHai, {});
}

void TestAI::AnswerOffers(IHai hai, Action finish) {
    // Holds its own copy of `finish`, as a routine can run it after this function has returned.
    // `finish` is dropped if the table is ending once the answer has run.
    const auto answer = [this, finish](NakiType choice) {
        Answer(choice);
        if (finish && !mahjongManager.IsEnding()) finish();
    };
    if (FollowsRecord()) {
        StartRoutine(PeproductionJudgeWait([=, this] { answer(IsReproductionNakiJudge(hai, nakiType)); }, true, 0));
    } else if (nakiType.empty()) {
        // Having nothing to choose from still counts as a question, so it is answered with a pass.
        answer(NakiType::NakiPass);
    } else {
        ChooseOffer(hai, answer);
    }
}

void TestAI::ChooseOffer(IHai hai, std::function<void(NakiType)> answer) {
    StartRoutine(MahjongAI::NakiSelect(mahjongManager.View(), Index(), aIParameters, nakiType, hai, std::move(answer)));
}

void TestAI::JudgeRon(PlayerBase& targetPlayer, IHai hai) {
    Opponent::JudgeRon(targetPlayer, hai);
    // Settled before any pause and carried into the answer by value, so the record is read once.
    const bool wins = FollowsRecord() ? ReproductionRonJudge(targetPlayer, hai) : TakesRon();
    const Action answer = [this, wins] { Answer(wins ? NakiType::Ron : NakiType::NakiPass); };
    if (MahjongManager::State().TutorialMode) {
        StartRoutine(PeproductionJudgeWait(answer, true, 0));
    } else {
        answer();
    }
}

void TestAI::DaHaiSelect() {
    if (FollowsRecord()) _daHai = IsReproductionDahaiJudage();
    // A resumed hand has gone live by now if its record did not have the discard.
    StartRoutine(ReproductionManager::IsPlay() ? PeproductionJudgeWait([this] { PlayerBase::DaHaiSelect(); }, true, 0)
                                               : ThinkAndWait());
}

scene::Routine TestAI::ThinkAndWait() {
    // Taken before the thinking, so that its time counts towards the pause.
    const double startThinkTime = scene::Time().realNow;
    co_await DahaiSelectThink();
    co_await JudgeWait(startThinkTime);
    PlayerBase::DaHaiSelect();
}

scene::Routine TestAI::JudgeWait(double startThinkTime) {
    co_await scene::NextFrame();
    const double elapsed = scene::Time().realNow - startThinkTime;
    // Fills up to `timeLimitWait`: with a limit of 1 second and 0.3 spent, 0.7 remain. Slower
    // thinking adds no more than the one frame above.
    if (elapsed < timeLimitWait) co_await scene::RealSeconds(timeLimitWait - elapsed);
}

scene::Routine TestAI::DahaiSelectThink() {
    const rules::HaiList tehai = GetAllTeHai();
    const store::DebugSwitches& debug = store::Debug();
    if (debug.DaHaiSelectForceDebugID >= 0 && debug.DaHaiSelectForceTargetID == Index()) {
        const auto forced = FirstFree(tehai, [&](IHai hai) { return hai.Id() == debug.DaHaiSelectForceDebugID; });
        // If the forced kind is not free in the hand, the earlier choice stays.
        if (forced) _daHai = forced;
    } else {
        const int nowShanten = rules::ShantenUtil::GetBestShantenAll(tehai, Melds(), true);
        const auto threats = std::ranges::count_if(
            mahjongManager.AllPlayer(), [this](const PlayerBase* seat) { return seat != this && seat->IsReached(); });
        // Once `ori` is set, the state is not judged again here, so the seat keeps folding from
        // one turn to the next for as long as the flag stays set.
        ori = ori || !MahjongAI::IsStateHora(nowShanten, static_cast<int>(threats));
        scene::Routine thinking = ori ? Fold() : Attack(nowShanten);
        co_await thinking;
        // Both branches leave their result in `_daHai`, so this has to wait for the routine to
        // end.
        _daHai = SpareRedFive(*_daHai, tehai);
    }
    if (!_daHai) {
        platform::Log("打てる牌がないやんけ！！");
        _daHai = RandomTile(tehai);
    }
    // The hand's own entry knows whether the tile has been fixed since it was drawn.
    if (!FirstFree(tehai, [this](IHai hai) { return hai.IsSame(*_daHai); }))
        _daHai = FirstFree(tehai).value_or(*_daHai);
}

scene::Routine TestAI::Fold() {
    return MahjongAI::MentsuModelGuess(mahjongManager.View(), Index(), MahjongAI::kFoldSimulations,
                                       [this](const rules::IdCount& danger) {
                                           // Read again here rather than passed in, because the
                                           // callback can run frames after the routine was
                                           // started. A fixed tile chosen below is replaced at the
                                           // end of `DahaiSelectThink`.
                                           const rules::HaiList tehai = GetAllTeHai();
                                           switch (aIParameters->kikenHaiSearch) {
                                               case kEveryTile: _daHai = SafestTile(tehai, danger, 1); break;
                                               case kEveryOtherTile: _daHai = SafestTile(tehai, danger, 2); break;
                                               case kAnyTile: _daHai = RandomTile(tehai); break;
                                               default: _daHai = tehai.front();
                                           }
                                       });
}

scene::Routine TestAI::Attack(int nowShanten) {
    return MahjongAI::DahaiThink(
        mahjongManager.View(), Index(), nowShanten, Drawn(), IsMenzen(), [this](MahjongAI::DahaiThinkResults results) {
            // No candidates means no ranks to draw from, and the clamp below would give -1.
            if (results.empty()) {
                platform::Log("打牌が見つからないのでランダムに打つよ");
                _daHai = RandomTile(GetAllTeHai());
                return;
            }
            // Best first; results that compare equal keep the order they came in.
            std::ranges::stable_sort(results,
                                     [](const auto& a, const auto& b) { return DahaiThinkResult::Sort(a, b) < 0; });
            // Keeps a rank inside the list: with 3 results, a level's value of 5 becomes 2, while
            // 0 stays 0. The two clamped ranks bound the random pick, so a level with higher
            // values plays worse discards.
            const auto rank = [&](int value) { return std::min(value, static_cast<int>(results.size()) - 1); };
            _daHai =
                results[platform::Rng().Range(rank(aIParameters->dahaiBestValue), rank(aIParameters->dahaiBadValue))]
                    .hai;
        });
}

}  // namespace game
