#pragma once

#include <memory>

#include "round/record/ReproductionManager.h"
#include "round/result/Payments.h"
#include "round/result/ServerHistoryData.h"
#include "round/seat/PlayerBase.h"
#include "round/table/GameState.h"
#include "round/table/WallLayout.h"
#include "rules/table/SpecialRyukyokuUtil.h"
#include "scene/SceneName.h"
#include "scene/helpers/AnimationEffect.h"
#include "store/media/Sound.h"

namespace game {

using SeatList = std::vector<PlayerBase*>;

/// The table of one hand: it deals, asks the seats in turn and settles. The screen is built anew for every hand, and
/// the game goes on from `State()`.
///
/// To start a game, call an initialiser, set `ReproductionManager::SetMode` and load the `Game` screen.
class MahjongManager : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The user, then the others in turn order.
    SCENE_LIST(game::PlayerBase, playerList)
    SCENE_CHILD(game::ReproductionManager, reproductionManager)

    /// The round and hand ("東一局"), and the count of live tiles.
    SCENE_CHILD(scene::Label, kyokuText)
    SCENE_CHILD(scene::Label, turn)
    /// Five slots each. The ura are shown after a win in riichi.
    SCENE_LIST(scene::Image, doraImage)
    SCENE_LIST(scene::Image, uraDoraImage)
    SCENE_HIDDEN(scene::Object, uraDoraRoot)
    /// The opening of a hand, with its round and the user's wind.
    SCENE_HIDDEN(scene::AnimationEffect, startAnimationEffect, 1.2)
    SCENE_CHILD(scene::Label, startAnimationEffectText)
    SCENE_CHILD(scene::Image, startAnimationEffectImage)
    /// Blocks touches while a discard is carried out.
    SCENE_HIDDEN(scene::Object, cover)

    /// The header's tools in a replay and in live play, and the notice while a resumed hand catches up.
    SCENE_HIDDEN(scene::Object, reproductionOnObjes)
    SCENE_CHILD(scene::Object, reproductionOffObjes)
    SCENE_HIDDEN(scene::Object, restartHalfwayObjes)

    /// The draw panel, with a word for each seat (tenpai, noten, nagashi mangan).
    SCENE_HIDDEN(scene::Object, ryukyokuDialog)
    SCENE_LIST(scene::Image, ryukyokuPlayerResult)
    SCENE_HIDDEN(scene::Object, shibariEnchoDialog)
    /// The ways on from a finished hand. The next-hand button runs `Retry`; the dialogs connect the other two.
    SCENE_HIDDEN(scene::Button, resultDialogActiveButton)
    SCENE_HIDDEN(scene::Button, nextKyokuButtons)
    SCENE_HIDDEN(scene::Button, shukyokuDialogOpenButton)

public:
    static constexpr int TeHaiCount = kTeHaiCount;
    static constexpr int PlayerCount = rules::kSeatCount;
    static constexpr int WanPai = kWanPai;
    static constexpr int doraMax = kDoraMax;
    static constexpr const char* DefaultGameUserName = "あなた";

    using SeatMaker = std::function<std::unique_ptr<PlayerBase>(MahjongManager& table)>;

    /// `makeUser` makes seat 0; without it a computer player sits there too.
    explicit MahjongManager(const SeatMaker& makeUser = {});

    Roles roles;

    // ---- Starting a game (NewGame.cpp)

    static GameState& State();
    /// With the user's house rules.
    static void Initialize();
    static void InitializeGetsureiKai();
    static void InitializeDailyMode();
    static void InitializeReproductionPlayMode(const ReproductionKyokuData& record);
    static void InitializeTutorialMode(const ReproductionKyokuData& record);
    /// After `InitializeReproductionPlayMode` with the suspended hand's record.
    static void InitializeRestartHalwayMode(const RestartHalfwayData& suspended);
    /// A live game whose first hand is arranged in advance: see `GameState::stagedHand`.
    static void InitializeStagedHand(const ReproductionKyokuData& record);
    static void SettingLocalSet();
    /// Forgets the suspended game and the current hand record.
    static void DeleteRestartData();
    static QString GetGameUserName(const QString& name);

    /// Live play that is no tournament, daily game or tutorial.
    static bool NormalMode();
    /// A replay or a tutorial, as opposed to a live or a resumed hand.
    static bool IsReplay();
    static bool IsOras();

    // ---- The table (Table.cpp)

    const Seats& AllPlayer() const { return seats_; }
    PlayerBase& User() const { return *seats_[0]; }
    /// The tiles of the seat at that place, 0 being the user's, for the views that draw beside them; null for no seat.
    Q_INVOKABLE tiles::SeatTiles* SeatTilesAt(int index) const;
    /// Null before the deal.
    PlayerBase* CurrentPlayer() const { return currentPlayer_; }
    void SetCurrentPlayer(PlayerBase& seat);
    PlayerBase* GetNextPlayer() const;
    /// The seats in turn order from the one on turn, or from `first`.
    Seats GetSortPlayerList() const { return GetSortPlayerList(*currentPlayer_); }
    Seats GetSortPlayerList(const PlayerBase& first) const;
    /// By points; of equals, the seat that dealt earlier comes first.
    Seats Ranking() const;
    /// From 1.
    int RankOf(const PlayerBase& seat) const;
    int GetBestTurn() const;
    /// A snapshot for the rules and the computer player.
    rules::TableView View() const;
    /// The dealer's wins in a row before this hand.
    int RenchanAtStart() const { return renchanAtStart_; }

    void HeaderToolsUpdate();
    void SetCover(bool shown) { cover->SetActive(shown); }
    void SpeedUp(bool on);
    /// The sounds of what happens in the hand. None sounds while a resumed hand catches up, and a tile's draw or
    /// discard sounds only at the pace of play, so that a replay at speed never rattles.
    void PlayHandSound(store::Sound::Name name) const;
    void PlayTileSound(store::Sound::Name name) const;
    /// How long a discard flies, in game seconds.
    float dahaiAnimationTimeLerp = GameState::DahaiAnimationTimeLerpDefault;

    /// A win or a draw has been declared, or a replay has failed: no further turn is played.
    bool IsEnding() const { return ending_; }
    /// The hand has been settled; the game is over.
    bool kyokuEnd = false;
    bool shukyoku = false;

    // ---- Following a record (Replay.cpp)

    /// The record does not fit the hand. A replay stops with a notice; a resumed hand goes on live from here.
    void ReproductionError(const QString& text);
    /// What stopped the replay; empty while it fits.
    const QString& ReplayFault() const { return replayFault_; }
    bool JudgePointRestartHalfway() const;
    void RestartHalfway();
    void RestartHalfwaySetUp(bool value);
    /// A resumed hand is being replayed up to where it was suspended.
    bool isRestarting = false;

    // ---- The suspended game (suspend/Suspend.cpp)

    /// Saves a live normal or tournament game that has not ended, at whatever frame it stands.
    void SaveRestartHalfwayData();
    /// A live normal game, or a tournament game of a known event, that has not ended: it is saved as it goes.
    bool KeepsGame() const;
    /// Saves the game when it has changed since this table last saved it, with the file written off the caller's
    /// thread. True when it did. The table calls it at the end of each frame.
    bool SaveAsItGoes();
    /// All that a resume needs before the table loads. False, with nothing changed, when the game can't be read.
    static bool InitializeResumedGame(const RestartHalfwayData& suspended);

    // ---- The wall and the dora (Deal.cpp, Dora.cpp)

    /// The live wall, and the whole of it.
    rules::HaiList GetYamaHai() const;
    const rules::HaiList& GetYamaHaiAll() const { return _yama; }
    /// Another kan could reveal an indicator.
    bool DoraAble() const;
    static QString GetHaiSprite(rules::IHai hai);

    // ---- For the seats

    scene::Routine ReachEffect(PlayerBase& player, rules::IHai hai);
    /// Announces an abortive draw, then settles it.
    void TochuRyukyoku(rules::RyukyokuType ryukyokuType);

    // ---- Going on and leaving (Exits.cpp)

    /// The next hand, and a new normal game.
    void Retry();
    void IniRetry();
    void Title();
    void Record();
    void Setting();
    void Tv();
    void GetsureiKaiReturn();
    void ForceGetsureiKaiReturn();
    void DailyReturn();
    void Commentary();
    void CommentaryTv();

    /// Keeps this table's games from counting towards the review prompt.
    bool rateFlg = false;
    bool RateCheck(bool win);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    using Step = void (MahjongManager::*)();

    // Table.cpp
    void SeatPlayers();
    void Log(rules::PlayLogType type, rules::IHai hai, const PlayerBase& seat);
    void ShowSticks();
    scene::Routine Announce(const char* word, PlayerBase& seat, std::optional<rules::IHai> hai);
    scene::Routine AnnounceCall(rules::IMentsu mentsu, PlayerBase& seat);
    Action BeginAnnouncement();
    PlayerBase& Dealer() const;

    // Replay.cpp
    void ReproductionNakiCheck(const rules::IMentsu& mentsu, const PlayerBase& player);
    bool RecordEndsHere();
    void StopReplay(const QString& fault);

    // suspend/Suspend.cpp
    SuspendedHand SuspendHand(bool writeAhead);
    QString SuspendedGameText(bool writeAhead);
    scene::Routine KeepGameSaved();
    /// In short, what the text of the saved game is made of: while the mark stays the same, so does the text.
    struct GameMark {
        std::size_t actions = 0;
        ReproductionAction last;
        std::array<int, 3> hand = {};
        std::size_t wall = 0;
        int firstTile = -1;
        HandNotes notes;
        std::array<int, 6> counters = {};
        bool recording = false;

        bool operator==(const GameMark&) const = default;
    };
    GameMark MarkOfGame() const;
    /// Leaving the table ends the game for good.
    void GiveUpGame();
    scene::Routine AskForRon(PlayerBase& seat, PlayerBase& player, rules::IHai last);
    void AskToStop(std::function<void(bool stop)> finish);
    /// The hand's result is to be counted and posted: it is no replay, and was not booked before a suspension.
    static bool BooksHand();

    // Deal.cpp
    int DrawUserFan();
    void SetYama();
    void BashoGime();
    void HaiPai();
    void ForceStartHand(int seat);
    void RecordDeal();
    void CountLiveTiles();

    // Dora.cpp
    void ResetDora();
    void RevealDora();
    void GetNextDora();
    void SetUraDoraUpdate();
    void DoraPrintUpdate();
    void DoraUpdateAction(rules::IHai plusDora);
    void PrintUraDora();

    // Turn.cpp
    void Tsumo();
    std::ptrdiff_t DrawPosition();
    scene::Routine KanResult(rules::IHai drawn);
    scene::Routine WinByTsumo(rules::IHai drawn);
    scene::Routine OwnKan(rules::IHai drawn);
    bool PassKan();
    void DaHai(bool tsumoDraw, bool isReach);
    void ReachFailureEffect(PlayerBase& player);
    scene::Routine NextTurn();
    void PassTurn();

    // Claims.cpp
    scene::Routine DaHaiProcess(PlayerBase& player, rules::IHai dahai);
    SeatList FindRonSeats(rules::IHai hai);
    scene::Routine Ron(PlayerBase& player, rules::IHai last);
    SeatList OfferCalls(PlayerBase& player, rules::IHai dahai);
    scene::Routine Naki(SeatList offered);
    void RecordCall(const rules::IMentsu& mentsu, const PlayerBase& player);

    // result/Win.cpp
    void Hora(rules::AgariType agariType, const SeatList& winnerList, rules::IHai last);
    WinPayments PayWinners(rules::AgariType agariType, const SeatList& winnerList);
    void BookWin(rules::AgariType agariType, const SeatList& winnerList, rules::IHai last);
    void ShowWinResults(const SeatList& winnerList, const WinPayments& payments);

    // result/Draw.cpp
    struct DrawOutcome;
    void Ryukyoku(rules::RyukyokuType ryukyokuType);
    DrawOutcome JudgeExhaustiveDraw();
    bool DealPassesAfterDraw(rules::RyukyokuType ryukyokuType, bool dealerKeeps) const;

    // result/NextHand.cpp
    void OpenSettlement();
    void MovePoints(const SeatPoints& pointChenge);
    bool EndGameEarly();
    void NagareruJadge(bool nagareru, const SeatList& winnerList, const WinPayments& payments);
    void KeepDealer();
    void NextKyoku();
    void OfferWayOn();
    void OfferInterstitial();
    void CloseHand();

    // result/Report.cpp
    void KyokuEndRecord();
    void KyokuEndServerDataSet();
    void ServerSendHistory();
    void UploadWin();

    // result/GameEnd.cpp
    void Shukyoku();
    void ReportEventResult(int userRank);
    void GrantRewards();

    Seats seats_ = {};
    PlayerBase* currentPlayer_ = nullptr;
    rules::HaiList _yama;
    /// What the next frame does; null while a routine or a seat has the turn.
    Step _update = nullptr;
    bool ending_ = false;
    bool announcing_ = false;
    bool rewardsDue_ = false;
    const int renchanAtStart_ = State().RenchanOyaCount;
    QString replayFault_;
    /// The game as last saved by this table, and the mark of the game when it last looked.
    QString keptGame_;
    std::optional<GameMark> keptMark_;
    ServerHistoryData serverHistoryData;
};

}  // namespace game
