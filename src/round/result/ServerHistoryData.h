#pragma once

#include <QStringList>
#include <array>

#include "rules/score/TensuInfo.h"

namespace game {

/// One hand as the user played it, for the server's statistics. It is written once and never read back.
struct ServerHistoryData {
    enum class ServerHistoryData_EndType { UserTsumo, UserRon, UserHouju, OtherPlayerTsumo, OtherPlayerRon, Ryukyoku };

    static constexpr std::array ServerHistoryData_EndTypeString = {"自分ツモ", "自分ロン",       "放銃",
                                                                   "相手ツモ", "自分以外が放銃", "流局"};
    /// More flags than there are yaku and yakuman; the spare ones stay off.
    static constexpr int YakuIndexLength = 50;
    static constexpr int YakumanIndexLength = 25;

    ServerHistoryData_EndType endType = ServerHistoryData_EndType::UserTsumo;
    int point = 0;
    int plusPoint = 0;
    int junmoku = 0;
    rules::Fan bakaze = rules::Fan::Ton;
    rules::Fan jikaze = rules::Fan::Ton;
    int honba = 0;
    /// The riichi sticks on the table.
    int reachCount = 0;
    rules::HaiList dora;
    rules::HaiList uraDora;
    int rank = 0;
    int lastShanten = 0;
    bool isReach = false;
    bool isLastGame = false;
    bool isResumed = false;
    bool isDaily = false;
    QStringList aiLevel;
    /// Empty after a draw.
    rules::HaiList daHai;
    rules::HaiList playerTeHai;
    rules::HaiList nakiHai;
    QString deviceOrientation;

    // Only when the user won:
    int hanPoint = 0;
    int fuPoint = 0;
    rules::IHai lastHai;
    rules::MankanType mankanType = rules::MankanType::None;
    std::array<bool, YakuIndexLength> yaku = {};
    std::array<bool, YakumanIndexLength> yakuman = {};

    void SetUserWin(const rules::TensuInfo& score, rules::IHai last);
    QString EndTypeText() const { return ServerHistoryData_EndTypeString[static_cast<int>(endType)]; }
    /// 31 fields joined by commas.
    QString GetHistoryString() const;

    /// One character for each flag.
    static QString FlagText(std::span<const bool> flags, QChar on, QChar off);
};

}  // namespace game
