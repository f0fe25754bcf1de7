#pragma once

#include "round/result/ServerHistoryData.h"

namespace game {

/// What the replay TV's server sorts an uploaded win by.
struct PaifuHanemanInfo {
    static constexpr int IsTrue = 1;
    static constexpr int IsFalse = 0;

    explicit PaifuHanemanInfo(const rules::TensuInfo& score) : point(score.point), mankanType(score.mankanType) {
        for (const rules::YakuBase& yaku : score.matchiYakuList) {
            (yaku.IsYakuman() ? yakumanNameInfo.at(static_cast<int>(yaku.YakuManName()))
                              : yakuNameInfo.at(static_cast<int>(yaku.YakuName()))) = IsTrue;
        }
    }

    /// The values one after another, without a separator.
    static QString StringToArrayFormat(std::span<const int> values) {
        QString text;
        for (const int value : values) text += QString::number(value);
        return text;
    }

    int point;
    rules::MankanType mankanType;
    std::array<int, ServerHistoryData::YakuIndexLength> yakuNameInfo = {IsFalse};
    std::array<int, ServerHistoryData::YakumanIndexLength> yakumanNameInfo = {IsFalse};
};

}  // namespace game
