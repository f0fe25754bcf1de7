// Setting the table up, its frame, and what everyone may ask of it.

#include <algorithm>

#include "platform/Log.h"
#include "round/Text.h"
#include "round/ai/AIParameters.h"
#include "round/script/StagedSeat.h"
#include "round/table/MahjongManager.h"
#include "scene/Runtime.h"
#include "scene/change/SceneChange.h"
#include "store/debug/MahjongDebugManager.h"
#include "store/media/SoundManager.h"
#include "store/saved/SaveData.h"
#include "store/saved/SettingManager.h"

namespace game {
namespace {

constexpr double kFastTimeScale = 2;
constexpr float kInstantFlight = 0.00001f;
// The highest valid index into the levels, used as the upper bound when a seat's level is read.
constexpr int kTopLevel = AIParameterTable::kLevels.size() - 1;

std::unique_ptr<PlayerBase> MakeComputer(MahjongManager& table, int index) {
    if (MahjongManager::State().stagedHand) return std::make_unique<StagedSeat>(table, index);
    return std::make_unique<TestAI>(table, index);
}

/// Any later hand has moved the round or the hand number on, or added a counter stick.
bool IsFirstLiveHand(const GameState& state) {
    // Replays, resumed hands and staged hands keep the points their record brought, even in the
    // opening hand.
    return !ReproductionManager::IsPlay() && !state.stagedHand && state.Ba == rules::Fan::Ton && state.Kyoku == 1 &&
           state.Honba == 0;
}

}  // namespace

// An initialiser must have run before this: `MakeComputer` looks at `stagedHand` to choose the
// kind of seat.
MahjongManager::MahjongManager(const SeatMaker& makeUser) {
    for (int i = 0; i < PlayerCount; ++i) {
        // Array position and seat index have to agree, since `GetSortPlayerList` rotates the array
        // by `Index()`.
        seats_[i] = playerList->Adopt(i == 0 && makeUser ? makeUser(*this) : MakeComputer(*this, i));
        ryukyokuPlayerResult->Add();
    }
    for (int i = 0; i < doraMax; ++i) {
        doraImage->Add();
        uraDoraImage->Add();
    }
    nextKyokuButtons->OnClick([this] { Retry(); });
}

tiles::SeatTiles* MahjongManager::SeatTilesAt(int index) const {
    return index >= 0 && index < PlayerCount ? seats_[index]->seatTiles : nullptr;
}

void MahjongManager::Start() {
    GameState& state = State();
    // Returns before any step is set, so the table stays idle while the screen changes.
    if (!state.initialized) return scene::SceneChange::FadeIn(scene::SceneName::Title);
    if (store::SettingManager::GetOrientation() == store::OrientationType::fixedLandscape) {
        roles.adverts->HideTopBanners();
    }
    HeaderToolsUpdate();
    state.PlayLog.clear();
    state.DebugSendString.clear();
    ResetDora();
    SeatPlayers();
    // Only queued here. `Update` runs it later, which lets `StopReplay` below prevent the deal by
    // setting `ending_`.
    _update = &MahjongManager::BashoGime;
    StartRoutine(KeepGameSaved());
    // A failed advert is logged and must not keep the hand from starting.
    try {
        roles.adverts->LoadResultInterstitial();
    } catch (const std::exception& failure) {
        platform::LogError(QString("インステ広告読み込み失敗。 %1").arg(failure.what()));
    }
    // A record that was put in place without `Load` is refused all the same.
    if (ReproductionManager::IsPlay()) {
        if (const auto fault = ReproductionManager::Data().FindFault()) StopReplay(*fault);
    }
}

void MahjongManager::SeatPlayers() {
    GameState& state = State();
    if (IsFirstLiveHand(state)) state.PlayerPoint.fill(state.DefaultPlayerPoint);
    for (PlayerBase* seat : seats_) {
        seat->SetPoint(state.PlayerPoint[seat->Index()]);
        if (seat->IsHuman()) continue;
        // Relies on the four level settings having consecutive values: seat 2 reads the slot two
        // after `Player0_CPULevel`.
        const int slot = static_cast<int>(rules::SettingType::Player0_CPULevel) + seat->Index();
        // A stored level outside the table is pulled to its nearest end: with three levels, 7
        // becomes 2 and -1 becomes 0.
        seat->aIParameters =
            &AIParameterTable::GetAIParaMeters(std::clamp(state.SettingVaules.bySlot[slot], 0, kTopLevel));
        seat->SetPlayerName(seat->aIParameters->name);
    }
    // A replay shows the name kept in its record; live and resumed hands show the saved one.
    User().SetPlayerName(
        GetGameUserName(IsReplay() ? ReproductionManager::Data().userName : store::SaveData::UserName()));
}

void MahjongManager::Update() {
    // The step is taken out before it runs, so it can queue its successor in `_update`; clearing
    // afterwards would erase that. Once the hand is ending, a queued step is dropped unplayed.
    if (const Step step = std::exchange(_update, nullptr); step && !ending_) (this->*step)();
}

void MahjongManager::OnDestroy() {
    // The time scale isn't the table's own, so leaving at double speed would otherwise carry over
    // to the next screen.
    scene::SetTimeScale(1);
}

// A resumed hand gets the live tools even while it catches up, because `IsReplay` is false for it.
void MahjongManager::HeaderToolsUpdate() {
    const bool replaying = IsReplay();
    reproductionOnObjes->SetActive(replaying);
    reproductionOffObjes->SetActive(!replaying);
    reproductionManager->timeIntervalParamsText->SetActive(replaying && !State().TutorialMode);
}

// On gives no pause, double time and near-instant discards; off restores 0.1, 1 and 0.1.
// `TimeInterval` lives in the lasting state and so outlives this table, unlike the flight time.
void MahjongManager::SpeedUp(bool on) {
    State().TimeInterval = on ? 0 : GameState::TimeIntervalDefault;
    scene::SetTimeScale(on ? kFastTimeScale : 1);
    dahaiAnimationTimeLerp = on ? kInstantFlight : GameState::DahaiAnimationTimeLerpDefault;
}

void MahjongManager::PlayHandSound(store::Sound::Name name) const {
    if (!isRestarting) store::SoundManager::PlaySe(name);
}

void MahjongManager::PlayTileSound(store::Sound::Name name) const {
    // An interval of 0.1 or longer sounds; 0.05 is silent.
    if (State().TimeInterval >= GameState::TimeIntervalDefault) PlayHandSound(name);
}

void MahjongManager::SetCurrentPlayer(PlayerBase& seat) {
    currentPlayer_ = &seat;
    // Switches the effect off on the other seats too, so just one is lit.
    for (PlayerBase* other : seats_) other->turnEffect->SetActive(other == &seat);
}

PlayerBase* MahjongManager::GetNextPlayer() const {
    // Entry 0 is the seat on turn, so entry 1 follows it: after seat 3 comes seat 0. The null test
    // comes first because the list without an argument dereferences `currentPlayer_`.
    return currentPlayer_ ? GetSortPlayerList()[1] : nullptr;
}

Seats MahjongManager::GetSortPlayerList(const PlayerBase& first) const {
    Seats order = seats_;
    // From seat 2 the order becomes 2, 3, 0, 1.
    std::ranges::rotate(order, order.begin() + first.Index());
    return order;
}

PlayerBase& MahjongManager::Dealer() const {
    // Needs a dealer to have been chosen: the search result is dereferenced directly.
    return **std::ranges::find_if(seats_, &PlayerBase::IsDealer);
}

Seats MahjongManager::Ranking() const {
    Seats ranking = seats_;
    // Points are negated so that an ascending sort puts the highest first. At 30000 each, `chicha`
    // 0 comes before `chicha` 2.
    std::ranges::sort(ranking, {}, [](const PlayerBase* seat) { return std::pair(-seat->Point(), seat->chicha); });
    return ranking;
}

int MahjongManager::RankOf(const PlayerBase& seat) const {
    const Seats ranking = Ranking();
    return 1 + static_cast<int>(std::ranges::find(ranking, &seat) - ranking.begin());
}

int MahjongManager::GetBestTurn() const {
    return std::ranges::max(seats_, {}, &PlayerBase::turnCount)->turnCount;
}

rules::TableView MahjongManager::View() const {
    const GameState& state = State();
    // Before the deal `currentPlayer` reads 0, the same as when the user is on turn.
    rules::TableView view{.settings = state.SettingVaules,
                          .Ba = state.Ba,
                          .Honba = state.Honba,
                          .Turn = state.Turn,
                          .RenchanOyaCount = state.RenchanOyaCount,
                          .isOras = IsOras(),
                          .isReplay = IsReplay(),
                          .currentPlayer = currentPlayer_ ? currentPlayer_->Index() : 0,
                          .playLog = state.PlayLog,
                          .yama = _yama,
                          .doraHyoujiHaiList = state.doraHyoujiHaiList,
                          .doraHaiList = state.doraHaiList,
                          .uraDoraHai = state.uraDoraHai,
                          .debugMode = store::Debug().DebugMode};
    for (const PlayerBase* seat : seats_) view.seats[seat->Index()] = seat->View();
    if (const auto& source = ReproductionManager::Data().paifuPicUpDto) view.publishedHan = source->han;
    // Without logging the callback stays unset.
    if (store::MahjongDebugManager::IsLogging()) {
        view.debugLog = [](const std::string& text) { store::MahjongDebugManager::DebugLogPrint(ToText(text)); };
    }
    return view;
}

void MahjongManager::Log(rules::PlayLogType type, rules::IHai hai, const PlayerBase& seat) {
    State().PlayLog.push_back({type, hai, seat.Index()});
}

void MahjongManager::ShowSticks() {
    // The pot is kept in points and shown as a number of sticks.
    roles.presenter->ShowSticks(State().KyotakuPoint / kReachStick, State().Honba);
}

scene::Routine MahjongManager::Announce(const char* word, PlayerBase& seat, std::optional<rules::IHai> hai) {
    // The flag goes up while the arguments are evaluated, before the presenter runs. Even if the
    // presenter finishes at once, the wait below ends properly.
    roles.presenter->Announce(word, seat, BeginAnnouncement(), hai);
    while (announcing_) co_await scene::NextFrame();
}

scene::Routine MahjongManager::AnnounceCall(rules::IMentsu mentsu, PlayerBase& seat) {
    roles.presenter->AnnounceCall(mentsu, seat, BeginAnnouncement());
    while (announcing_) co_await scene::NextFrame();
}

// One flag serves the whole table, so announcements must not overlap: the first to finish would
// release both waits. The returned action holds `this` and must not be run after the table is
// gone.
Action MahjongManager::BeginAnnouncement() {
    announcing_ = true;
    return [this] { announcing_ = false; };
}

}  // namespace game
