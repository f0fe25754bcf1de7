/*
 * Derives level, missing points and progress from the saved point total by way of one table. The
 * level itself is not stored here, so points and level cannot disagree. The lookups need the rows
 * in ascending order of points and the levels numbered without gaps.
 */
#include "online/level/MstRankInfo.h"

#include <algorithm>

#include "store/saved/SaveData.h"

namespace online {

// clang-format off
const std::array<MstRankInfo, 20> MstRankInfo::Data = {{
    { 1,    0, {10, 8, 5,  3}},
    { 2,    8, {10, 8, 5,  3}},
    { 3,   26, {10, 8, 5,  3}},
    { 4,   44, {10, 8, 5,  3}},
    { 5,   64, {10, 8, 5,  3}},
    { 6,   94, {10, 8, 5,  3}},
    { 7,  134, {10, 8, 5,  3}},
    { 8,  174, {10, 8, 5,  3}},
    { 9,  224, {10, 8, 5,  3}},
    {10,  284, {10, 8, 5,  3}},
    {11,  350, {10, 7, 4, -1}},
    {12,  420, {10, 7, 4, -1}},
    {13,  500, {10, 7, 3, -1}},
    {14,  580, {10, 7, 3, -1}},
    {15,  660, {10, 7, 3, -2}},
    {16,  750, {10, 6, 2, -2}},
    {17,  840, {10, 6, 2, -2}},
    {18,  930, {10, 6, 2, -2}},
    {19, 1030, {10, 5, 1, -2}},
    {20, 1140, {10, 5, 1, -2}},
}};
// clang-format on

int MstRankInfo::GetRank(int points) {
    // Finds the first row that starts above the points and steps back one: 26 points find the row
    // of 44 and give level 3. A negative total gives level 1.
    const auto above = std::ranges::upper_bound(Data, points, {}, &MstRankInfo::point);
    return above == Data.begin() ? 1 : std::prev(above)->rank;
}

const MstRankInfo* MstRankInfo::GetData(int rank) {
    const auto row = std::ranges::find(Data, rank, &MstRankInfo::rank);
    return row == Data.end() ? nullptr : &*row;
}

int MstRankInfo::UserPoints() {
    // The upper bound leaves room to add a game's change without overflow.
    return std::clamp(store::SaveData::UserRankPoint(), 0, INT_MAX / 2);
}

int MstRankInfo::UserRank() {
    return GetRank(UserPoints());
}

int MstRankInfo::NeedPont(int rank, int points) {
    const MstRankInfo* next = GetData(rank + 1);
    // At level 3 with 30 points, 44 - 30 leaves 14.
    return next ? std::max(next->point - points, 0) : -1;
}

QString MstRankInfo::NeedPointString(int points) {
    const int need = NeedPont(GetRank(points), points);
    return need < 0 ? "最大Lvです" : QString("次のLvまで%1pt").arg(need);
}

float MstRankInfo::NeedPointProgerss(float points) {
    const int rank = GetRank(static_cast<int>(points));
    const MstRankInfo* next = GetData(rank + 1);
    if (!next) return 1;
    const int from = GetData(rank)->point;
    // 35 points at level 3 give (35 - 26) / (44 - 26) = 0.5.
    return (points - from) / (next->point - from);
}

int MstRankInfo::SetRank(int place) {
    // The level held before the game decides the change: a fourth place at 350 points costs 1 and
    // drops the player to level 10. The place must be 1 to 4, or the array's at() throws.
    const int change = GetData(UserRank())->GetChengeValue(place);
    store::SaveData::UserRankPoint.Set(UserPoints() + change);
    return change;
}

}  // namespace online
