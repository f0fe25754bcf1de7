// The initialisers: each kind of game sets the lasting state up before the table screen loads.

#include "platform/Lasting.h"
#include "platform/Platform.h"
#include "round/table/MahjongManager.h"
#include "store/saved/SaveData.h"
#include "store/saved/SettingManager.h"

namespace game {
namespace {

using rules::SettingType;

// Overwrites the whole lasting state, so mode flags, counters and a staged hand from an earlier
// game are gone. Callers set their own fields after this call; anything set before it is lost.
void StartAfresh(const rules::RuleValues& houseRules) {
    GameState& state = MahjongManager::State();
    state = {};
    state.initialized = true;
    state.SettingVaules = houseRules;
    state.GameStartDateTime = platform::Now();
    // Reads `SettingVaules`, so the house rules have to be in place by now.
    MahjongManager::SettingLocalSet();
}

void SetUpLiveGame(const rules::RuleValues& houseRules) {
    StartAfresh(houseRules);
    // A new live game gives up the suspended one. The record initialisers call `StartAfresh`
    // directly and leave that save alone.
    store::SaveData::RestartHalfwayData.Set({});
}

/// What the tournament and the daily event share, whatever the user's own rules, and the rules that each adds.
rules::RuleValues EventRules(std::initializer_list<SettingType> alsoOn) {
    rules::RuleValues values;
    values[SettingType::BattleType] = 1;
    values[SettingType::DefaultHavePoint] = 27000;
    for (const auto rule : {SettingType::OyaNagare, SettingType::Kuitan, SettingType::Uradora})
        values[rule] = rules::kRuleOn;
    for (const auto rule : alsoOn) values[rule] = rules::kRuleOn;
    return values;
}

}  // namespace

GameState& MahjongManager::State() {
    return platform::Lasting<GameState>();
}

void MahjongManager::Initialize() {
    SetUpLiveGame(store::SettingManager::GetNowTypes());
}

void MahjongManager::InitializeGetsureiKai() {
    SetUpLiveGame(EventRules({SettingType::AgariDome}));
    // Set after the setup, which resets every flag.
    State().GetsureiKaiMode = true;
}

void MahjongManager::InitializeDailyMode() {
    SetUpLiveGame(
        EventRules({SettingType::Player1_CPULevel, SettingType::Player2_CPULevel, SettingType::Player3_CPULevel,
                    SettingType::WYakuman_SuankoTanki, SettingType::WYakuman_Daisushi,
                    SettingType::WYakuman_JunseiChurenpohtoh, SettingType::WYakuman_KokushimusoJusanmenmachi}));
    State().DailyGameMode = true;
}

// Plays by the rules stored in the record, not by the user's. The playback mode is left to the
// caller.
void MahjongManager::InitializeReproductionPlayMode(const ReproductionKyokuData& record) {
    StartAfresh(record.Rules());
    GameState& state = State();
    state.Ba = record.ba;
    state.Kyoku = record.kyoku;
    state.Honba = record.honba;
    state.KyotakuPoint = record.kyotakuPoint;
    state.startUserBa = record.startUserBa;
    state.extraLastBa = record.extraLastBa;
    // `SeatPlayers` deals out the default points only in the first hand of an ordinary live game,
    // so a record has to bring its own.
    state.PlayerPoint = record.playerPoint;
}

void MahjongManager::InitializeTutorialMode(const ReproductionKyokuData& record) {
    InitializeReproductionPlayMode(record);
    State().TutorialMode = true;
}

// Adds to the state instead of resetting it. Run before `InitializeReproductionPlayMode`, its
// values would be wiped.
void MahjongManager::InitializeRestartHalwayMode(const RestartHalfwayData& suspended) {
    GameState& state = State();
    state.RestartHalfwayMode = true;
    state.TimeInterval = GameState::TimeIntervalDefault;
    state.GetsureiKaiMode = suspended.getsureiMode;
    // Needed before the table is constructed, because `renchanAtStart_` copies it then.
    state.RenchanOyaCount = suspended.renchanOyaCount;
    state.KyokuBattleCount = suspended.kyokuBattleCount;
    state.SaveHoraCount = suspended.getsureiKaiHora;
    state.SaveHojuCount = suspended.getsureiKaiHoju;
    state.SaveReachCount = suspended.getsureiKaiReach;
}

// The record serves twice: its opening situation goes into the state, and the copy in `stagedHand`
// makes the table seat `StagedSeat` players.
void MahjongManager::InitializeStagedHand(const ReproductionKyokuData& record) {
    InitializeReproductionPlayMode(record);
    State().stagedHand = record;
    ReproductionManager::SetMode(ReproductionManageType::Record);
}

// These fields are copies: a later change to `SettingVaules` doesn't reach them until this runs
// again.
void MahjongManager::SettingLocalSet() {
    GameState& state = State();
    const rules::RuleValues& values = state.SettingVaules;
    state.LastBa = values[SettingType::BattleType];
    state.DefaultPlayerPoint = values[SettingType::DefaultHavePoint];
    state.Akadora = values.IsOn(SettingType::Akadora);
    state.Kuitan = values.IsOn(SettingType::Kuitan);
    state.Kuikae = values.IsOn(SettingType::Kuikae);
    state.HanShiabari = values.IsOn(SettingType::HanShibari);
    state.FuritenAgari = values.IsOn(SettingType::FuritenAgari);
}

void MahjongManager::DeleteRestartData() {
    store::SaveData::RestartHalfwayData.Set({});
    ReproductionManager::CreateRecordData();
}

// A tutorial ignores even a name that isn't empty.
QString MahjongManager::GetGameUserName(const QString& name) {
    return State().TutorialMode || name.isEmpty() ? DefaultGameUserName : name;
}

// A staged hand counts as normal, but a resumed game doesn't until its record is played out and
// the mode changes to `Record`.
bool MahjongManager::NormalMode() {
    const GameState& state = State();
    return !ReproductionManager::IsPlay() && !state.GetsureiKaiMode && !state.DailyGameMode && !state.TutorialMode;
}

// A resumed hand also plays from a record, hence the second test.
bool MahjongManager::IsReplay() {
    return ReproductionManager::IsPlay() && !State().RestartHalfwayMode;
}

bool MahjongManager::IsOras() {
    const GameState& state = State();
    // With `LastBa` 2 and no extra round, this holds in hand 4 of the round whose value is 1. An
    // `extraLastBa` of 1 moves it to the round with value 2.
    return state.Kyoku == rules::kSeatCount && static_cast<int>(state.Ba) + 1 == state.LastBa + state.extraLastBa;
}

}  // namespace game
