#pragma once

#include <QString>
#include <array>

namespace online {

/// One of the player's twenty levels ("ranks"), which follow the saved level points.
struct MstRankInfo {
    int rank;
    /// The points from which the level holds.
    int point;
    /// What each final place adds at this level.
    std::array<int, 4> chenge;

    static const std::array<MstRankInfo, 20> Data;

    int GetChengeValue(int place) const { return chenge.at(place - 1); }

    static int GetRank(int points);
    /// Null when there is no such level.
    static const MstRankInfo* GetData(int rank);
    /// The saved points; a damaged value is brought to where it can be counted with.
    static int UserPoints();
    static int UserRank();

    /// The points missing to the next level; -1 at the top.
    static int NeedPont(int rank, int points);
    static QString NeedPointString(int points);
    /// How far through their level the points are, from 0 to 1.
    static float NeedPointProgerss(float points);

    /// Books a final place and returns the change of the saved points.
    static int SetRank(int place);
};

}  // namespace online
