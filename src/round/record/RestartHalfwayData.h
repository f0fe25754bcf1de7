#pragma once

#include <QString>

namespace game {

/// A suspended game: the record of the hand in progress, and the counters that a record does not hold.
struct RestartHalfwayData {
    QString reproductionKyokuData;
    bool getsureiMode = false;
    int renchanOyaCount = 0;
    int getsureiKaiHora = 0;
    int getsureiKaiHoju = 0;
    int getsureiKaiReach = 0;
    int kyokuBattleCount = 0;
    int getsureikaiEventId = -1;
};

}  // namespace game
