/*
 * Plays one planned hand on the table and returns its upload only if the result matches the plan.
 * Take deals the hand and runs the table. After a frame in which the turn has moved, AfterFrame
 * writes the next draw into the global debug settings, as chosen by PickForWinner or
 * PickForOpponent. A win comes back through UploadWin, which fills upload_ for IsAsPlanned to
 * compare once the hand has ended. upload_ and picked_ belong to a single take and are reset
 * before its deal.
 */
#include "Director.h"

#include "Deal.h"
#include "rules/shanten/ShantenUtil.h"
#include "rules/tile/HaiUtility.h"
#include "store/debug/MahjongDebugManager.h"

namespace hands {
namespace {

using game::MahjongManager;
using game::PlayerBase;
using rules::HaiList;
using rules::IHai;
using rules::YakuName;

constexpr double kLongestTakeSeconds = 600;
/// A video is neither over before the hand has taken shape, nor tedious.
constexpr int kFewestTurns = 7;
constexpr int kMostTurns = 13;

// How often, in percent, a draw is the one that the plan waits for.
constexpr int kOwnDrawLuck = 60;
constexpr int kDiscardLuck = 60;

bool Luck(int percent) {
    return platform::Rng().Range(0, 100) < percent;
}

int Shanten(const PlayerBase& seat, const HaiList& tiles) {
    return rules::ShantenUtil::GetBestShantenAll(tiles, seat.Melds(), true);
}

int ShantenWith(const PlayerBase& seat, IHai hai) {
    return Shanten(seat, rules::HaiUtility::With(seat.Hand(), hai));
}

bool IsOfNoUse(const PlayerBase& seat, IHai hai) {
    return ShantenWith(seat, hai) == Shanten(seat, seat.Hand());
}

}  // namespace

Director::Director(const VideoPlan& plan) : BareTable(plan.id), plan_(plan), goal_(plan) {
    roles.reporters = {this};
    // The seat is handed to whoever calls makeUser, so winner_ is only a borrowed pointer. It is
    // null until the first hand has been started, and the methods below read it without a check.
    makeUser = [this](MahjongManager& table) {
        auto seat = std::make_unique<Winner>(table, plan_);
        winner_ = seat.get();
        return seat;
    };
}

std::optional<Director::Upload> Director::Take() {
    // Fields of an earlier take could otherwise satisfy IsAsPlanned when this one ends without an
    // upload.
    upload_.clear();
    // Back at a null seat, the first turn counts as new even if its seat and tile count equal the
    // last ones seen.
    picked_ = {};
    StartStagedHand(Deal(plan_));
    const bool ended = RunUntil([this] { return Table().kyokuEnd || IsSpoiled(); }, kLongestTakeSeconds);
    if (!ended || IsSpoiled() || !IsAsPlanned()) return std::nullopt;

    game::ReproductionKyokuData record = game::ReproductionManager::Data();
    // Works on a copy of the record, and has to come before the text is built from it.
    PutWallInDrawOrder(record);
    upload_["data"] = record.GetStringFormat();
    return upload_;
}

void Director::UploadWin(const game::FormFields& fields) {
    for (const auto& [name, value] : fields) upload_[name] = value;
}

bool Director::IsSpoiled() const {
    // Turn 13 still passes and turn 14 does not, unless the plan ends on the last tile and the
    // hand is already waiting for it.
    return winner_->blundered || (winner_->turnCount > kMostTurns && !(plan_.EndsOnLastTile() && winner_->IsReady()));
}

bool Director::IsAsPlanned() const {
    // One character per yaku, "1" for the planned ones. Comparing whole strings also refuses a
    // hand with an additional yaku, and a take without an upload fails because its field is empty.
    // Double reach is exempt from the lower turn limit, as it is declared on the first discard.
    QString flags(game::ServerHistoryData::YakuIndexLength, '0');
    for (const YakuName name : plan_.yaku) flags[static_cast<int>(name)] = '1';
    return upload_["filterYaku"] == flags && upload_["han"].toInt() == plan_.han &&
           upload_["point"].toInt() == plan_.point &&
           (winner_->turnCount >= kFewestTurns || plan_.Has(YakuName::DoubleReach));
}

// The table draws a frame after it has passed the turn, and the developer's switch tells it which kind.
void Director::AfterFrame() {
    const PlayerBase* seat = Table().CurrentPlayer();
    const std::pair now(seat, MahjongManager::State().Turn);
    // The exchange stores this turn and returns the previous one, so further frames of the same
    // turn stop here and the luck is rolled once per turn.
    if (!seat || std::exchange(picked_, now) == now) return;

    // A seat about to draw holds 13, 10, 7, 4 or 1 tiles, which leaves remainder 1. After a pon or
    // chi, 13 - 2 = 11 leaves 2, and the seat discards without drawing.
    const bool hasCalled = seat->Hand().size() % 3 != 1;
    const Pick pick = hasCalled ? Pick() : seat == winner_ ? PickForWinner() : PickForOpponent(*seat);
    const bool isLive = pick && rules::HaiUtility::Find(Table().GetYamaHai(), pick->Id());
    store::Debug().tsumoTargetDebugID = seat->Index();
    // Only a kind still in the wall is asked for; -1 replaces the pick of an earlier turn.
    store::Debug().tsumoDebugID = isLive ? pick->Id() : -1;
}

Director::Pick Director::PickForWinner() const {
    const HaiList missing = winner_->Missing();
    // Double reach needs the hand ready by the first discard, so there the missing tile comes
    // without a roll.
    if (!missing.empty() && (plan_.Has(YakuName::DoubleReach) || Luck(kOwnDrawLuck))) {
        return missing[platform::Rng().Range(0, missing.size())];
    }
    if (plan_.finish == Finish::Tsumo && winner_->IsReady() && Luck(kOwnDrawLuck)) return goal_.winningTile;
    // Winner calls the concealed kan of such a plan only once nothing is missing, so the next tile
    // it takes is the one after the kan.
    if (plan_.finish == Finish::Rinshan && missing.empty() && winner_->Drawn()) return goal_.winningTile;

    const HaiList planned = goal_.AllTiles();
    // Filler that Winner can discard without seeming to break up its hand. A closeness of 2 allows
    // one direct neighbour or two tiles at distance 2.
    return FirstInWall([&](IHai hai) {
        return !rules::HaiUtility::IsDora(hai, MahjongManager::State().doraHaiList) &&
               !rules::HaiUtility::Find(planned, hai.Id()) && Closeness(winner_->Hand(), hai) <= 2 &&
               IsOfNoUse(*winner_, hai);
    });
}

Director::Pick Director::PickForOpponent(const PlayerBase& seat) const {
    // Comes first because it also writes the script, which has to agree with the tile drawn.
    if (const Pick robbed = ArrangeRobbedKan(seat)) return robbed;
    const Pick wanted = WantedFrom(seat);
    const bool likelyLetGo = wanted && IsOfNoUse(seat, *wanted) && Closeness(seat.Hand(), *wanted) <= 2;
    if (likelyLetGo && (plan_.Has(YakuName::Ippatsu) || Luck(kDiscardLuck))) return wanted;
    // Passing over tiles that complete the hand keeps an opponent from being given a win by
    // self-draw.
    return FirstInWall([&](IHai hai) { return ShantenWith(seat, hai) != rules::kShantenComplete; });
}

// The discard that the winner waits for from this seat.
Director::Pick Director::WantedFrom(const PlayerBase& seat) const {
    if (winner_->IsReady()) return plan_.finish == Finish::Ron ? Pick(goal_.winningTile) : Pick();
    const Goal::Call* call = winner_->DueCall();
    if (!call || !call->TakesDiscard()) return std::nullopt;
    // Chi can only take the discard of the seat to the left, and as the winner sits at 0, that is
    // the last index.
    const bool sitsLeft = seat.Index() == rules::kSeatCount - 1;
    return sitsLeft || call->type != rules::NakiType::Chi ? Pick(call->tiles.front()) : Pick();
}

// The computer hardly ever adds to a pon, so this one part is written into its script: the pon, and later the kan.
Director::Pick Director::ArrangeRobbedKan(const PlayerBase& seat) const {
    using Type = game::ReproductionActionType;
    if (plan_.finish != Finish::Chankan || seat.Drawn()) return std::nullopt;
    const Pick hai = rules::HaiUtility::Find(Table().GetYamaHai(), goal_.winningTile.Id());
    const bool hasPon = !Table().AllPlayer()[kRobbedSeat]->Melds().empty();
    const bool isRobbed = seat.Index() == kRobbedSeat;
    // Before the pon, another opponent than the robbed one draws and discards the tile. Afterwards
    // only the robbed seat may draw it, and not until the winner is ready to take it from the kan.
    if (!hai || (hasPon ? !isRobbed || !winner_->IsReady() : isRobbed)) return std::nullopt;

    auto& script = MahjongManager::State().stagedHand->recordReproductionList;
    // The script begins with all that has been played so far, so the new actions follow directly:
    // draw, discard and pon the first time, draw and added kan the second.
    script = game::ReproductionManager::Data().recordReproductionList;
    script.push_back({seat.Index(), Type::Tsumo, {hai->OriginalID()}});
    if (!hasPon) script.push_back({seat.Index(), Type::Dahai, {hai->OriginalID()}});
    script.push_back({kRobbedSeat, hasPon ? Type::KaKan : Type::Pon});
    return hai;
}

Director::Pick Director::FirstInWall(const std::function<bool(IHai)>& fits) const {
    const HaiList wall = Table().GetYamaHai();
    const auto found = std::ranges::find_if(wall, fits);
    return found == wall.end() ? Pick() : Pick(*found);
}

}  // namespace hands
