/*
 * Makes the starting record of a video: a situation with plausible points, and a wall stacked so
 * that the planned hand can come about. Deal joins the two, and PutWallInDrawOrder later fits the
 * wall to the draws that were recorded. Choices are drawn from the one generator behind Rng(), so
 * their order is part of the result: a draw added or moved changes those after it.
 */
#include "Deal.h"

#include "platform/Platform.h"
#include "round/table/WallLayout.h"
#include "rules/table/TableUtil.h"
#include "rules/tile/HaiText.h"
#include "rules/tile/HaiUtility.h"
#include "store/saved/SettingManager.h"

namespace hands {
namespace {

using game::kTeHaiCount;
using platform::Rng;
using rules::HaiList;
using rules::IHai;
using rules::kSeatCount;
using rules::SettingType;

/// Not `std::shuffle`, whose result differs between standard libraries.
void Shuffle(HaiList& tiles) {
    // The upper bound of Range is exclusive, so a tile may also swap with itself; at last = 3 the
    // partner is one of 0 to 3.
    for (int last = static_cast<int>(tiles.size()) - 1; last > 0; --last) {
        std::swap(tiles[last], tiles[Rng().Range(0, last + 1)]);
    }
}

/// The shuffled tiles that have no place yet.
class Heap {
public:
    Heap() { Shuffle(tiles_); }

    /// The first that fits, or else the first.
    IHai Take(const std::function<bool(IHai)>& fits) {
        auto found = std::ranges::find_if(tiles_, fits);
        // Needs a heap that is not empty, since there must be a first tile to fall back on.
        if (found == tiles_.end()) found = tiles_.begin();
        const IHai hai = *found;
        tiles_.erase(found);
        return hai;
    }
    HaiList TakeKinds(rules::HaiSpan kinds) {
        HaiList taken;
        // When no tile of a kind is left, Take gives the first of the heap instead, so the result
        // always has as many tiles as were asked for.
        for (const IHai kind : kinds) taken.push_back(Take([kind](IHai hai) { return hai.Id() == kind.Id(); }));
        return taken;
    }
    /// Shuffled again, because the tiles that were passed over have gathered at the front.
    HaiList Rest() {
        // The heap keeps its tiles and gives out a copy, so this belongs after the last Take.
        Shuffle(tiles_);
        return tiles_;
    }

private:
    HaiList tiles_ = rules::HaiBox().Rest(false);
};

/// The default house rules over both rounds, against the stronger computer players.
std::vector<int> HouseRules() {
    rules::RuleValues values = store::SettingManager::GetNowTypes();
    values[SettingType::BattleType] = 2;
    for (const auto seat :
         {SettingType::Player1_CPULevel, SettingType::Player2_CPULevel, SettingType::Player3_CPULevel}) {
        values[seat] = 1;
    }
    return {values.bySlot.begin(), values.bySlot.end()};
}

/// As if each earlier hand had ended in a ron, and each counter stick in a draw with one seat ready.
void MakeUpPoints(game::ReproductionKyokuData& record) {
    constexpr std::array kWins = {1000, 1300, 2000, 2600, 3900, 5200, 8000};
    constexpr int kNotenPenalty = 1000;
    auto& points = record.playerPoint;
    points.fill(record.Rules()[SettingType::DefaultHavePoint]);
    // For ba 1 and kyoku 2 the bound is 1 * 4 + 2 = 6, which makes five earlier hands; the very
    // first hand of a game has none.
    for (int hand = 1; hand < static_cast<int>(record.ba) * kSeatCount + record.kyoku; ++hand) {
        const int winner = Rng().Range(0, kSeatCount);
        const int win = kWins[Rng().Range(0, kWins.size())];
        points[winner] += win;
        // An offset of 1 to 3 never leads back to the winner: from seat 3, an offset of 2 gives
        // seat 1. The sum of the points stays the same.
        points[(winner + Rng().Range(1, kSeatCount)) % kSeatCount] -= win;
    }
    for (int stick = 0; stick < record.honba; ++stick) {
        for (int& seat : points) seat -= kNotenPenalty;
        // The ready seat has paid 1000 like the others and gets 4000 back, so it gains 3000 in
        // all.
        points[Rng().Range(0, kSeatCount)] += kSeatCount * kNotenPenalty;
    }
}

game::ReproductionKyokuData Situation(const VideoPlan& plan) {
    // Three words: a wind with the kyoku behind it, the honba, and the user's wind.
    const QStringList words = QString(plan.situation).split(' ');
    const auto wind = [](const QString& word) { return rules::FanExtentions::Parse(word.left(1).toStdString()); };
    game::ReproductionKyokuData record{.ba = wind(words[0]),
                                       .kyoku = words[0].mid(1).toInt(),
                                       .honba = words[1].toInt(),
                                       .startUserBa = static_cast<int>(wind(words[2])),
                                       .settingValues = HouseRules()};
    // Comes last, because it reads the rules, the round and the honba from the record.
    MakeUpPoints(record);
    return record;
}

/// How many of its own tiles the user is dealt.
int HeadStart(const VideoPlan& plan, const Goal& goal) {
    if (plan.Has(rules::YakuName::DoubleReach)) return kTeHaiCount - 1;
    // From 8 to 10 tiles, or at most 9 when the goal has two calls or more.
    return Rng().Range(8, goal.calls.size() < 2 ? 11 : 10);
}

// In the finished wall the user's hand comes first and the indicators last. The tiles still to
// come stand just before the final kWanPai tiles, at the end of the live wall.
HaiList Stack(const VideoPlan& plan) {
    const Goal goal(plan);
    const HaiList planned = goal.AllTiles();
    Heap heap;

    HaiList wall = heap.TakeKinds(goal.OwnTiles(0));
    Shuffle(wall);
    // Splits the user's own tiles: with 13 of them and a head start of 9, nine are dealt and four
    // are still to come.
    HaiList toCome(wall.begin() + HeadStart(plan, goal), wall.end());
    wall.resize(wall.size() - toCome.size());
    for (const Goal::Call& call : goal.calls) {
        // A called tile has to come from another seat's discard, so it must wait in the wall as
        // well.
        if (call.TakesDiscard()) toCome.push_back(heap.TakeKinds({&call.tiles.front(), 1}).front());
    }
    // For a robbed kan all four copies of the winning tile are set aside: two in the robbed seat's
    // hand from the start, and two to come.
    const bool robs = plan.finish == Finish::Chankan;
    for (const IHai hai : heap.TakeKinds(HaiList(robs ? 2 : 1, goal.winningTile))) toCome.push_back(hai);
    const HaiList pair = heap.TakeKinds(HaiList(robs ? 2 : 0, goal.winningTile));

    HaiList indicators = heap.TakeKinds(rules::Hand(plan.indicator));
    while (indicators.size() < 2 * game::kDoraMax) {
        // The indicators beyond the plan's own are chosen so that their dora is not among the
        // planned tiles, which would raise the value of the hand.
        indicators.push_back(heap.Take([&](IHai hai) {
            return !rules::HaiUtility::Find(planned, rules::MahjongUtil::DoraToDoraHyouji(hai).Id());
        }));
    }
    const IHai dora = rules::MahjongUtil::DoraToDoraHyouji(indicators.front());
    // Fills the user's hand with tiles that are not dora and lie far from both the plan and the
    // tiles already held, as long as the heap has such tiles.
    while (wall.size() < kTeHaiCount) {
        wall.push_back(heap.Take(
            [&](IHai hai) { return hai.Id() != dora.Id() && Closeness(planned, hai) + Closeness(wall, hai) <= 2; }));
    }
    Shuffle(wall);

    std::ranges::copy(heap.Rest(), std::back_inserter(wall));
    // Done after the rest is appended, so that the robbed seat's place exists; the tiles behind it
    // move back by two.
    wall.insert(wall.begin() + kRobbedSeat * kTeHaiCount, pair.begin(), pair.end());
    // Reversed, so that the first indicator is the very last tile of the wall.
    wall.insert(wall.end(), indicators.rbegin(), indicators.rend());
    wall.insert(wall.end() - game::kWanPai, toCome.begin(), toCome.end());
    return wall;
}

}  // namespace

game::ReproductionKyokuData Deal(const VideoPlan& plan) {
    game::ReproductionKyokuData record = Situation(plan);
    for (const IHai hai : Stack(plan)) record.startYamaHaiOriginalIDList.push_back(hai.OriginalID());
    return record;
}

void PutWallInDrawOrder(game::ReproductionKyokuData& record) {
    std::vector<int>& wall = record.startYamaHaiOriginalIDList;
    // The dealt hands stay as they are; sorting starts at the first tile behind them.
    auto front = wall.begin() + kSeatCount * kTeHaiCount;
    for (const game::ReproductionAction& action : record.recordReproductionList) {
        if (action.actionType != game::ReproductionActionType::Tsumo) continue;
        // Swaps each drawn tile to the front of what is not yet settled. If 5 7 3 remain and the
        // draws are 7 and 3, the wall becomes 7 5 3 and then 7 3 5. Each drawn tile must still
        // stand at or behind the front.
        std::iter_swap(front, std::find(front, wall.end(), action.haiOriginalIDList.front()));
        ++front;
    }
}

}  // namespace hands
