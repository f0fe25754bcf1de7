#pragma once

#include <optional>
#include <vector>

#include "round/Roles.h"
#include "round/record/ReproductionAction.h"
#include "round/seat/NakiParam.h"
#include "rules/score/TensuInfo.h"
#include "rules/table/TableView.h"
#include "scene/Declare.h"
#include "scene/widgets/Widgets.h"
#include "tiles/SeatTiles.h"

namespace game {

class MahjongManager;
struct AIParameters;

/// What a seat may do now, in the order offered.
using Offers = std::vector<rules::NakiType>;
using DiscardCallback = std::function<void(PlayerBase& seat, rules::IHai hai)>;
using MentsuCallback = std::function<void(const rules::IMentsu& chosen)>;

/// One seat for one hand. The table asks through the `Judge…` operations and `DaHaiSelect`; a subclass decides, now or
/// frames later, by running one of the answers. Its tiles exist only in its views.
class PlayerBase : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int index READ Index CONSTANT)
    Q_PROPERTY(tiles::SeatTiles* seatTiles MEMBER seatTiles CONSTANT)
    Q_PROPERTY(bool dealer READ IsDealer NOTIFY fanChanged)
    Q_PROPERTY(QString fanName READ FanName NOTIFY fanChanged)
    SCENE_PROPERTY(int, point, Point)
    SCENE_PROPERTY(QString, playerName, PlayerName)
    /// The wind plate.
    SCENE_CHILD(scene::Image, fanRenderer)
    /// The riichi stick.
    SCENE_HIDDEN(scene::Object, tenbo1000)
    /// The marker that shows whose turn it is.
    SCENE_HIDDEN(scene::Object, turnEffect)

public:
    /// The colours of the dealer's wind and of the others'.
    static constexpr const char* Oya = "#fdfd4646";
    static constexpr const char* Ko = "#ffffffff";

    /// A `human` seat has flat tiles, sees its drawn tile and is told why something is not offered.
    PlayerBase(MahjongManager& table, int index, bool human);

    // ---- The seat's state (Seat.cpp)

    tiles::TeHaiBase& TeHai() const { return *seatTiles->teHai; }
    /// The drawn tile is held while this view is switched on.
    tiles::HaiBase& GetTsumoHai() const { return *seatTiles->tsumo; }
    tiles::NakiHaiBase& NakiHai() const { return *seatTiles->nakiHai; }
    tiles::Kawa& Kawa() const { return *seatTiles->kawa; }
    bool IsHuman() const { return human_; }
    /// A toast, if a person sits here.
    void Explain(const QString& text) const;
    /// The longest of the toasts that a seat is told, which the table's toasts are sized for.
    static constexpr char kChiKuikaeRefusal[] = "喰い替えで打牌できなく\nなるため、チーできません";

    /// The place at the table, 0 being the user's.
    int Index() const { return index_; }
    rules::Fan Fan() const { return fan_; }
    void SetFan(rules::Fan fan);
    QString FanName() const;
    bool IsDealer() const { return fan_ == rules::Fan::Ton; }
    bool IsReached() const { return _reach; }
    bool IsMenzen() const { return rules::IsMenzen(Melds()); }
    bool IsNagashiMangen() const;
    /// No discard has been confirmed.
    bool IsIdle() const { return _idle; }
    std::optional<rules::IHai> GetDahai() const { return _daHai; }

    /// The concealed tiles in the order they arrived, without the drawn one.
    rules::HaiList Hand() const { return TeHai().Tiles(); }
    std::optional<rules::IHai> Drawn() const;
    rules::MentsuList Melds() const { return NakiHai().MentsuList(); }
    /// The concealed tiles, then the drawn one.
    rules::HaiList GetAllTeHai() const;
    /// The hand's views, then the drawn tile's, shown or not.
    std::vector<tiles::HaiBase*> GetAllTeHaiBase() const;
    tiles::HaiBase* SearchHai(rules::IHai hai) const { return TeHai().Find(hai); }
    rules::SeatView View() const;

    virtual void HaiPai(rules::HaiSpan haiPai) { TeHai().AddHai(haiPai); }
    virtual void Tsumo(rules::IHai tsumo);
    void AddTsumoHai() { TeHai().AddHai(GetTsumoHai().Hai()); }
    virtual void ShantenUpdate(int shanten) { lastShanten = shanten; }
    int ShantenUpdate(rules::HaiSpan haiList, rules::MentsuSpan furoList);
    void NakiAfterShantenUpdate() { ShantenUpdate(Hand(), Melds()); }
    virtual void TeHaiOpen(bool open) { TeHai().Open(open); }
    virtual void TeHaiSort() { TeHai().Sort(); }
    /// Tiles have been fixed or released.
    virtual void TeHaiFixedPrintUpdate() {}
    virtual void DoraUpdateAction(rules::IHai plusDora);
    virtual void ReachEffect();
    virtual void ReachFailureEffect();

    // ---- What the seat may do (Offers.cpp)

    /// After the own draw. `who` receives the place of the called tile in a pon that can become a kan.
    virtual Offers IsNaki_BeforeDaFHai(rules::IHai hai, int& who);
    /// After the discard of the seat at `who`.
    virtual Offers IsNaki_AfterDaHai(rules::IHai hai, int who);
    bool IsReach(int shanten);
    bool IsPonKuikaeCheck(rules::IHai hai) const;
    rules::MentsuList GetChiCombination(rules::IHai hai) const;
    rules::MentsuList IsChiKuikaeFilter(rules::IHai hai, rules::MentsuList mentsuList) const;
    static rules::MentsuList CombinationShuntsu(rules::HaiSpan haiList, rules::MentsuSpan mentsuPaturn);
    /// The kinds that may not be discarded straight after calling `hai` into `mentsu`.
    static std::vector<int> GetKuikaeFixHaiIds(rules::IHai hai, const rules::IMentsu& mentsu);

    // ---- The table's questions (Answers.cpp). The base only notes them.

    /// Answer, then run `finishAction`.
    virtual void JudgeNakiBefore(rules::IHai hai, Offers offers, int who, Action finishAction);
    /// The table waits until `nakiParam` is complete.
    virtual void JudgeNakiAfter(rules::IHai daHai, Offers offers, int who, PlayerBase& targetPlayer);
    /// The table waits until `IsAgari` has a value.
    virtual void JudgeRon(PlayerBase& targetPlayer, rules::IHai hai);
    /// Whether the game stops after this dealer's win in the last hand. The base says yes.
    virtual void JudgeAgariDome(std::function<void(bool stop)> finish);

    // ---- The answers (Answers.cpp)

    /// Runs the answer of that type.
    void Answer(rules::NakiType type);
    virtual void NakiPass();
    virtual void Chi();
    virtual void Pon();
    virtual void Ankan();
    virtual void DaiMinKan();
    virtual void Kakan();
    virtual void Reach();
    virtual void TsumoAgari();
    virtual void Ron();
    virtual void KyushuKyuHai();
    /// Picks one of the melds that a call could make: the first, or in a replay the recorded one.
    virtual void MentsuSelection(const rules::MentsuList& mentsuList, const NakiParam& param, rules::NakiType type,
                                 MentsuCallback finishAction);
    /// Lays out the meld of the answer, once the table has accepted it.
    virtual void Naki();

    // ---- The discard (Discard.cpp)

    /// Confirms `_daHai`, if there is one.
    virtual void DaHaiSelect() { _idle = !_daHai; }
    /// Waits for a confirmed tile, declares a pending riichi, moves the tile to the pond and hands it to `result`.
    virtual scene::Routine DaHaiSelect(DiscardCallback result, bool tsumoDraw, bool isReach);
    virtual void TehaiRemoveEffectStart(tiles::HaiBase& efHai) { efHai.SetActive(false); }
    virtual void TehaiRemoveEffectFinish(tiles::HaiBase& efHai) { efHai.SetActive(true); }

    // ---- Following a record (Replay.cpp). Those that find nothing where they must report `ReproductionError`.

    /// To be asked before each decision: a resumed hand whose record has run out goes live here.
    bool FollowsRecord();
    /// The pause before a recorded decision, and a tutorial's hold on the action at the cursor less `dif`.
    virtual scene::Routine PeproductionJudgeWait(Action finish, bool wait, int dif);
    std::optional<rules::IHai> IsReproductionDahaiJudage();
    rules::NakiType IsReproductionNakiJudge(rules::IHai hai, const Offers& offers) const;
    bool ReproductionRonJudge(const PlayerBase& targetPlayer, rules::IHai hai);
    std::optional<rules::IMentsu> ReproductionMentsuSelectionJudage(const rules::MentsuList& mentsuList,
                                                                    rules::NakiType type);

    MahjongManager& mahjongManager;
    tiles::SeatTiles* const seatTiles;
    /// The seat's wind in the game's first hand, which breaks ties.
    rules::Fan chicha = rules::Fan::Ton;
    /// The computer's level; null for a person.
    const AIParameters* aIParameters = nullptr;

    Offers nakiType;
    std::optional<NakiParam> nakiParam;
    /// No value until the seat has answered.
    std::optional<bool> IsAgari;
    bool judgingRon = false;
    rules::AgariType agariType = rules::AgariType::Tsumo;
    /// The score of the latest win offered to the seat.
    std::optional<rules::TensuInfo> bestTensuInfo;

    /// Riichi was declared this turn, and its discard has not passed yet.
    bool thisTurnReach = false;
    /// The seat let a winning tile pass since its last turn.
    bool doujunFuritenFlag = false;
    /// Kinds that may not be discarded this turn.
    std::vector<int> daHaiRestriction;
    /// Every discard, with those called away; and what the others discarded since this seat's riichi.
    rules::HaiList daHaiAllList;
    rules::HaiList genbutsuHai;
    /// Draws, chis and pons.
    int turnCount = 0;
    int lastShanten = 13;
    /// The final settlement, in thousands.
    int seisanPoint = 0;

    /// For the statistics, kept by the human seat: the turn at which each first happened, or -1.
    int recordShanten1Turn = -1;
    int recordShanten0Turn = -1;
    int recordReachTurn = -1;

Q_SIGNALS:
    void fanChanged();

protected:
    void Record(ReproductionActionType type, rules::HaiSpan tiles) const;

    std::optional<rules::IHai> _daHai;
    bool _idle = true;
    bool _reach = false;

private:
    void OfferWinOrAbort(Offers& offers, rules::IHai hai, int shanten);
    bool IsAnkanInReach(rules::IHai hai) const;
    void CompleteCall(const rules::IMentsu& meld);
    bool LiesSideways() const;
    scene::Routine MoveToPond(rules::IHai hai, bool isDrawn);
    scene::Routine Fly(tiles::HaiBase& pondTile, QVector3D start);
    void SetHandFixed(bool fixed);

    const int index_;
    const bool human_;
    rules::Fan fan_ = rules::Fan::Ton;
};

}  // namespace game
