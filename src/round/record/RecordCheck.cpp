// Records come from other players, so none reaches a table unchecked.

#include <algorithm>
#include <bitset>

#include "round/record/ReproductionKyokuData.h"

namespace game {
namespace {

using rules::SettingType;
using Type = ReproductionActionType;

// Far beyond any real game, and small enough that no sum of a settlement leaves an int.
constexpr int kMostPoints = 10'000'000;
constexpr int kMostHonba = 10'000;
constexpr int kLargestRuleValue = 100'000;

// Load lowers a higher level to this one, while FindFault refuses whatever still lies outside 0 to
// 1.
constexpr int kHighestCpuLevel = 1;
constexpr std::array kCpuLevelRules = {SettingType::Player1_CPULevel, SettingType::Player2_CPULevel,
                                       SettingType::Player3_CPULevel};

bool Within(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

bool IsSeatOrWind(int value) {
    return Within(value, 0, rules::kSeatCount - 1);
}

bool IsTile(int originalID) {
    return Within(originalID, 0, rules::kHaiCount - 1);
}

// An id that is out of range or repeated leaves some other bit unset, so a list of the right
// length with all bits set holds each tile exactly once. IsTile has to come first, because
// bitset::set throws on a position past its end.
bool HoldsEveryTileOnce(const std::vector<int>& wall) {
    std::bitset<rules::kHaiCount> seen;
    for (const int id : wall) {
        if (IsTile(id)) seen.set(id);
    }
    return wall.size() == seen.size() && seen.all();
}

// These four types may stand without a tile; IsPossible refuses the others when their list is
// empty.
bool NeedsTile(Type type) {
    return type != Type::NakiPass && type != Type::Reach && type != Type::AgaridomeYes && type != Type::AgaridomeNo;
}

// Parsing casts whatever number it reads to the type, so a 14 or a -1 gets this far and is refused
// here. The range runs from the first enumerator to the last, so a type added after KyushuKyuhai
// must move the upper bound.
bool IsPossible(const ReproductionAction& action) {
    return IsSeatOrWind(action.playerIndex) && action.actionType >= Type::NakiPass &&
           action.actionType <= Type::KyushuKyuhai && std::ranges::all_of(action.haiOriginalIDList, IsTile) &&
           !(NeedsTile(action.actionType) && action.haiOriginalIDList.empty());
}

}  // namespace

rules::RuleValues ReproductionKyokuData::Rules() const {
    rules::RuleValues values;
    // Records may hold fewer or more values than there are rules. A short list leaves the
    // remaining slots at their default, and the surplus of a long one is ignored, so the copy
    // stays within both arrays.
    const auto count = std::min(settingValues.size(), static_cast<std::size_t>(SettingType::Length));
    std::copy_n(settingValues.begin(), count, values.bySlot.begin());
    return values;
}

int ReproductionKyokuData::GetPaifuUserRank() const {
    const auto standing = [this](int seat) {
        // Pairs compare by their first part and then by their second, so negated points put the
        // richer seat first and the wind at kyoku 1 breaks a tie. With startUserBa 3 in kyoku 2
        // the user's second part is (3 + 2 - 1 + 0) % 4 = 0, the first dealer.
        return std::pair(-playerPoint[seat], (startUserBa + kyoku - 1 + seat) % rules::kSeatCount);
    };
    // The rank is the number of other seats that stand before the user. With equal points, kyoku 1
    // and startUserBa 2, seats 1 to 3 get 3, 0 and 1; two of them are below the user's 2, so the
    // answer is 2.
    return static_cast<int>(
        std::ranges::count_if(std::array{1, 2, 3}, [&](int seat) { return standing(seat) < standing(0); }));
}

std::optional<QString> ReproductionKyokuData::FindFault() const {
    const rules::RuleValues values = Rules();
    const auto isPoints = [](int points) { return Within(points, -kMostPoints, kMostPoints); };
    const auto isRuleValue = [](int value) { return Within(value, -kLargestRuleValue, kLargestRuleValue); };
    const auto isLevel = [&](SettingType rule) { return Within(values[rule], 0, kHighestCpuLevel); };

    // The whole table is evaluated before the loop looks at it, so no entry may rely on an earlier
    // one having held. The order only decides which fault is named.
    const std::pair<bool, const char*> checks[] = {
        {IsSeatOrWind(static_cast<int>(ba)) && IsSeatOrWind(startUserBa), "a wind is out of range"},
        {Within(kyoku, 1, rules::kSeatCount), "the hand number is out of range"},
        {IsSeatOrWind(extraLastBa), "the extension is out of range"},
        {Within(honba, 0, kMostHonba) && Within(kyotakuPoint, 0, kMostPoints), "the sticks are out of range"},
        {std::ranges::all_of(playerPoint, isPoints), "a seat's points are out of range"},
        {std::ranges::all_of(values.bySlot, isRuleValue), "a rule value is out of range"},
        {std::ranges::all_of(kCpuLevelRules, isLevel), "a computer level is out of range"},
        {HoldsEveryTileOnce(startYamaHaiOriginalIDList), "the wall is not the 136 tiles"},
    };
    for (const auto& [holds, fault] : checks) {
        if (!holds) return fault;
    }
    const auto action = std::ranges::find_if_not(recordReproductionList, IsPossible);
    if (action != recordReproductionList.end()) return "no seat can do " + action->GetStringFormat();
    return std::nullopt;
}

int ReproductionKyokuData::Load(QStringView text) {
    if (const int code = SetStringFormat(text)) return code;
    for (const SettingType rule : kCpuLevelRules) {
        const auto slot = static_cast<std::size_t>(rule);
        // The cap must come before FindFault, which would refuse the record otherwise: a level of
        // 3 becomes 1 and passes, while a -1 stays as it is and is refused. The record itself is
        // changed, so writing it out again gives the capped level.
        if (slot < settingValues.size()) settingValues[slot] = std::min(settingValues[slot], kHighestCpuLevel);
    }
    return FindFault() ? kImpossibleRecord : 0;
}

}  // namespace game
