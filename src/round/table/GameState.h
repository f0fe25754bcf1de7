#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "round/Roles.h"
#include "round/record/ReproductionKyokuData.h"
#include "round/suspend/SuspendedHand.h"
#include "rules/table/PlayLog.h"
#include "rules/table/SettingType.h"

namespace game {

/// All that outlives the table screen, which is built anew for every hand. Reached by `MahjongManager::State()`.
struct GameState {
    static constexpr float TimeIntervalDefault = 0.1f;
    static constexpr float DahaiAnimationTimeLerpDefault = 0.1f;

    /// An initialiser has run. Without one the table goes back to the title.
    bool initialized = false;

    // The kind of game; a normal game has none of these.
    bool GetsureiKaiMode = false;
    bool DailyGameMode = false;
    bool TutorialMode = false;
    /// This hand was resumed from a suspended game.
    bool RestartHalfwayMode = false;
    /// This hand is played live, but dealt from this record, which the computer seats follow as far as it goes.
    std::optional<ReproductionKyokuData> stagedHand;

    // The house rules, and those that are asked most often.
    rules::RuleValues SettingVaules;
    /// The round winds that the game is planned for, and those added because nobody reached the target.
    int LastBa = 2;
    int extraLastBa = 0;
    int DefaultPlayerPoint = 25000;
    bool Akadora = false;
    bool Kuitan = false;
    bool Kuikae = false;
    bool HanShiabari = false;
    bool FuritenAgari = false;

    // Where the game stands.
    rules::Fan Ba = rules::Fan::Ton;
    int Kyoku = 1;
    int Honba = 0;
    int KyotakuPoint = 0;
    /// The user's wind in the coming hand; -1 leaves it to the seat draw.
    int startUserBa = -1;
    SeatPoints PlayerPoint = {};
    /// The dealer's wins in a row.
    int RenchanOyaCount = 0;

    // What a tournament or daily game reports of the user.
    int SaveHoraCount = 0;
    int SaveHojuCount = 0;
    int SaveReachCount = 0;
    int KyokuBattleCount = 0;
    QDateTime GameStartDateTime;

    /// The pause between turns, in seconds.
    float TimeInterval = TimeIntervalDefault;

    // The hand being played.
    /// Live tiles left after the latest draw.
    int Turn = 0;
    std::vector<rules::PlayLog> PlayLog;
    /// The indicators and the dora they point to, index for index. There are no ura while that rule is off.
    rules::HaiList doraHyoujiHaiList;
    rules::HaiList doraHaiList;
    rules::HaiList uraDoraHyoujiHai;
    rules::HaiList uraDoraHai;
    HandNotes notes;
    /// The toasts and the user's decisions, for a defect report.
    QString DebugSendString;
};

}  // namespace game
