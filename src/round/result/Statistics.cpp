/*
 * Turns the results of live hands and games into changes of the stored record counters. A hand is
 * counted by the function for its outcome and also by CountHand, which covers what doesn't depend
 * on the ending. Averages aren't stored: sums of points and turns grow beside the counters they
 * belong to. Points lost arrive as negative changes and are negated before they are added, so sums
 * of losses are positive.
 */
#include "round/result/Statistics.h"

#include <algorithm>

#include "round/seat/PlayerBase.h"
#include "store/records/RecordData.h"

namespace game::Statistics {
namespace {

using namespace store::RecordData;
using store::RecordType;
using enum store::RecordType;
using DoraType = rules::HanType::DoraType;

// The limit is inclusive and is compared with the user's point change, not with the bare value of
// the hand.
struct PointClass {
    int least;
    RecordType won;
    RecordType dealtIn;
};

/// From the highest. A win counts in every class that it reaches, a deal-in only in the highest.
constexpr std::array<PointClass, 3> kPointClasses = {{
    {11600, userHoraCount11600, userHoujuKyokuCount11600},
    {7700, userHoraCount7700, userHoujuKyokuCount7700},
    {3900, userHoraCount3900, userHoujuKyokuCount3900},
}};

// Han lines of these types add to their own sums; CountHanLine treats any other line as a yaku.
constexpr std::array<std::pair<DoraType, RecordType>, 5> kDoraCounters = {{
    {DoraType::Dora, userDoraGetSum},
    {DoraType::KanDora, userKandoraGetSum},
    {DoraType::Uradora, userUraDoraGetSum},
    {DoraType::KanUraDora, userKanUraDoraGetSum},
    {DoraType::Akadora, userAkadoraGetSum},
}};

// The amount is evaluated even when the condition fails, but it is then not stored. CountHand
// relies on this when it passes a turn that may be negative.
void CountIf(bool holds, RecordType counter, int plus = 1) {
    if (holds) UpdateKey(counter, plus);
}

/// Counts in the `nth` of `count` counters that follow each other, if there is one.
void CountNth(RecordType first, int nth, int count) {
    // `nth` counts from 1 and the option is an offset from 0, so the first counter is `first`
    // itself. Values outside the range, such as no melds at all, are ignored.
    if (nth >= 1 && nth <= count) UpdateKeyOption(first, nth - 1);
}

void KeepHighest(RecordType counter, int value) {
    if (value > GetKey(counter)) SetKey(counter, value);
}

// Reads the score of the hand, so it may be asked only of a seat that has won.
bool HasIppatsu(const PlayerBase& winner) {
    return std::ranges::count(winner.bestTensuInfo->matchiYakuList, rules::YakuBase(rules::YakuName::Ippatsu)) > 0;
}

void CountYaku(const rules::TensuInfo& score, bool menzen) {
    // The type's enum value is the offset, and this runs for every win of the user, including one
    // whose type is None.
    UpdateKeyOption(mankanIndexStart, static_cast<int>(score.mankanType));
    for (const rules::YakuBase& yaku : score.matchiYakuList) {
        if (yaku.IsYakuman()) {
            UpdateKeyOption(yakumanIndexStart, static_cast<int>(yaku.YakuManName()));
        } else {
            UpdateKeyOption(yakuIndexStart, static_cast<int>(yaku.YakuName()));
            // The han of a yaku can depend on whether the hand is closed, hence the flag. Yakuman
            // don't enter the han counters.
            UpdateKeyOption(hanIndexStart, yaku.Han(menzen));
        }
    }
}

void CountHanLine(const rules::HanType& line) {
    for (const auto& [type, counter] : kDoraCounters) {
        // Returns at once, so dora add their han to their own sum and never reach the yaku
        // counters below.
        if (line.doraType == type) return UpdateKey(counter, line.point);
    }
    // Lines worth one to three han have a counter each; larger ones are passed over.
    CountNth(userHoraHanPoint1Count, line.point, 3);
    for (int fan = 0; fan < rules::kSeatCount; ++fan) {
        if (line.name == rules::FanExtentions::GetName(static_cast<rules::Fan>(fan))) {
            // A line is recognised as a wind by its name, and its han are added rather than 1: a
            // line worth 2 raises that wind's counter by 2.
            UpdateKeyOption(userYakuFanIndexStart, fan, line.point);
        }
    }
}

// Shared by the monthly and daily events, which differ only in the update function that is passed
// in.
void CountEvent(void (*update)(store::EventRecordType, int, int), int eventId, const EventResult& result,
                int totalTensu) {
    using Type = store::EventRecordType;
    // Corrects the fourth place booked at entry. A first place adds 1 - 4 = -3, which turns the 4
    // into 1, and a fourth adds nothing.
    update(Type::rank, eventId, result.rank - rules::kSeatCount);
    update(Type::horaCount, eventId, result.hora);
    update(Type::hojuCount, eventId, result.hoju);
    update(Type::reachCount, eventId, result.reach);
    update(Type::battleCount, eventId, result.battleCount);
    update(Type::totalTensu, eventId, totalTensu);
    if (result.rank == 1) update(Type::topCount, eventId, 1);
    if (result.rank == 2) update(Type::secondCount, eventId, 1);
}

}  // namespace

void CountUserWin(const PlayerBase& user, int change, int turn) {
    KeepHighest(userHoraPointMan, change);
    // Has to come before userHoraCount is raised: a count of 0 marks the first win, which sets the
    // minimum whatever was stored there.
    if (GetKey(userHoraCount) == 0 || change < GetKey(userHoraPointMin)) SetKey(userHoraPointMin, change);
    UpdateKey(userHoraCount);
    UpdateKey(userHoraPointSum, change);
    UpdateKey(userHoraJunmokuSum, turn);
    // A change of 8000 counts in the classes of 7700 and 3900. The sticks are included, so a ron
    // of 3200 with three counter sticks makes 4100 and reaches the 3900 class.
    for (const PointClass& size : kPointClasses) CountIf(change >= size.least, size.won);

    CountYaku(*user.bestTensuInfo, user.IsMenzen());
    std::ranges::for_each(user.bestTensuInfo->hanTypeList, CountHanLine);

    const bool tsumo = user.agariType == rules::AgariType::Tsumo;
    CountIf(tsumo, userTsumoHoraCount);
    CountIf(HasIppatsu(user), userIppatsuHoraCount);
    CountIf(HasIppatsu(user) && tsumo, userTsumoIppatsuHoraCount);
    CountIf(!user.IsMenzen(), userFuroHoraCount);
    CountIf(user.IsReached(), userReachHoraCount);
    CountIf(user.IsReached(), userReachHoraPointSum, change);
}

// The user paid, so the change is negative and its sign is turned for the sum.
void CountOtherTsumo(const PlayerBase& user, int change, int turn) {
    UpdateKey(otherPlayerTsumoKyokuCount);
    UpdateKey(otherPlayerTsumoPointSum, -change);
    UpdateKey(otherPlayerTsumoJunmoku, turn);
    CountIf(user.IsDealer(), userHoujuIsOyaAndTsumo);
}

void CountOtherRon() {
    UpdateKey(otherPlayerTogetherHouju);
}

void CountDealIn(const PlayerBase& user, std::span<PlayerBase* const> winners, int change, int turn) {
    UpdateKey(userHoujuKyokuCount);
    UpdateKey(userHoujuPointSum, -change);
    UpdateKey(userHoujuJunmokuSum, turn);
    // The classes run from the highest down, so the first match is the highest reached: a loss of
    // 8000 counts under 7700 alone, and one below 3900 in no class.
    const auto size =
        std::ranges::find_if(kPointClasses, [&](const PointClass& each) { return -change >= each.least; });
    if (size != kPointClasses.end()) UpdateKey(size->dealtIn);
    CountIf(user.IsReached(), userHoujuIsReach);
    CountIf(!user.IsMenzen(), userHoujuIsFuro);

    // With several winners the counters below rise once for each of them, while the deal-in itself
    // was counted once above.
    for (const PlayerBase* winner : winners) {
        UpdateKey(winner->IsMenzen() ? userHoujuPlayerIsMenzenCount : userHoujuPlayerIsFuroCount);
        CountIf(winner->IsReached(), userHoujuPlayerIsReachCount);
        CountIf(winner->IsDealer(), userHoujuPlayerIsOyaCount);
        CountIf(HasIppatsu(*winner), userHoujuPlayerIsIppatsuCount);
        CountIf(HasIppatsu(*winner) && !winner->IsReached(), userHoujuPlayerIsNotReachAndIppatsuCount);
    }
}

void CountDraw(const PlayerBase& user, bool tenpai, bool nagashiMangan) {
    UpdateKey(ryukyokuCount);
    CountIf(tenpai, userRyukyokuTenpaiKyokuCount);
    CountIf(nagashiMangan, nagasiMangenCount);
    CountIf(user.IsReached(), userReachRyukyokuCount);
}

void CountDealerStays(int honba) {
    UpdateKey(rensouKyokuCount);
    // The counter has been raised before this call, so the first stay arrives as 1 and is kept as
    // 2.
    KeepHighest(maxRensouCount, honba + 1);
}

// Works from the seat as it stands at the end of the hand, so it must run before the table is
// prepared for the next one.
void CountHand(const PlayerBase& user, bool declaredReachFirst) {
    UpdateKey(kyokuCount);
    CountIf(user.IsReached(), userReachKyokuCount);
    CountIf(declaredReachFirst, userReachPreEmptKyokuCount);
    CountIf(user.IsMenzen(), userMenzenKyokuCount);

    const int melds = static_cast<int>(user.Melds().size());
    UpdateKey(userFuroSumCount, melds);
    // Hands with one to four melds have a counter each. A hand without any appears only in the
    // closed-hand and total counters.
    CountNth(userFuro1Count, melds, 4);

    // A negative turn means that the stage was not reached. Such a hand adds neither to the count
    // nor to the sum, so dividing one by the other gives the average turn; turn 0 is a valid
    // entry.
    CountIf(user.recordShanten1Turn >= 0, userShanten1KyokuCount);
    CountIf(user.recordShanten1Turn >= 0, userShanten1JunmokuSum, user.recordShanten1Turn);
    CountIf(user.recordShanten0Turn >= 0, userShanten0KyokuCount);
    CountIf(user.recordShanten0Turn >= 0, userShanten0JunmokuSum, user.recordShanten0Turn);
    CountIf(user.recordReachTurn >= 0, userReachJunmokuSum, user.recordReachTurn);
}

void CountGame(int lastBa, int rank, int seisanPoint) {
    // Games of one and of two rounds have neighbouring counters, and other lengths are not counted
    // here.
    CountNth(toufusenCount, lastBa, 2);
    UpdateKey(userShukyokuPointSum, seisanPoint);
    KeepHighest(userShukyokuPointMan, seisanPoint);
    if (seisanPoint < GetKey(userShukyokuPointMin)) SetKey(userShukyokuPointMin, seisanPoint);
    UpdateKey(userRankSum, rank);
    CountNth(userRank1Count, rank, rules::kSeatCount);
}

void CountGetsureiKai(int eventId, const EventResult& result, int totalTensu) {
    // Results with an id below the first valid one are dropped; CountDaily has the same guard with
    // its own limit.
    if (eventId >= LocalSaveGetsureiKaiEventID) CountEvent(UpdateGetsureiKaiData, eventId, result, totalTensu);
}

void CountDaily(int eventId, const EventResult& result, int totalTensu) {
    if (eventId >= StartDailyEventEventID) CountEvent(UpdateDailyData, eventId, result, totalTensu);
}

}  // namespace game::Statistics
