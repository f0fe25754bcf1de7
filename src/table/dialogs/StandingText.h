#pragma once

#include <QString>

#include "round/table/MahjongManager.h"

namespace table {

/// The user's place and points, as a sentence.
inline QString StandingText(const game::MahjongManager& table) {
    return QString("現在 %1位（%2点）です。").arg(table.RankOf(table.User())).arg(table.User().Point());
}

}  // namespace table
