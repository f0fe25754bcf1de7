#pragma once

#include "round/seat/PlayerBase.h"
#include "table/controls/MentsuSelectManager.h"
#include "table/controls/NakiButton.h"
#include "table/controls/PlayerTehaiScroller.h"
#include "table/dialogs/aids/ReachInfoDialog.h"

namespace table {

/// The user's seat. In live play its answers come from touches on its tiles and from the call panel; in a replay they
/// come from the record, and a tutorial may leave some of them to the user.
class Player : public game::PlayerBase, public tiles::TehaiListener {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SCENE_HIDDEN(table::MentsuSelectManager, mentsuSelectManager)
    SCENE_HIDDEN(table::ReachInfoDialog, reachInfoDialog)
    /// The question whether to stop the game after the dealer's win in the last hand.
    SCENE_HIDDEN(scene::Object, agariDomeJudge)
    SCENE_HIDDEN(table::NakiButton, nakiButton)
    SCENE_HIDDEN(scene::Button, reachCancelButton, "取り消し")
    SCENE_CHILD(table::PlayerTehaiScroller, playerTehaiScroller, *this)
    SCENE_HIDDEN(scene::Label, shantenText)
    /// The label says tenpai, or better.
    SCENE_PROPERTY(bool, ready, Ready)
    /// The table waits for the user's double tap.
    SCENE_PROPERTY(bool, askedToDiscard, AskedToDiscard)

public:
    static constexpr double doubleTapTimeMax = 1;

    explicit Player(game::MahjongManager& table);
    static std::unique_ptr<PlayerBase> Make(game::MahjongManager& table) { return std::make_unique<Player>(table); }

    bool GetDaHaiSelectState() const { return _idle; }
    bool HaveHai(rules::IHai hai) const;
    /// The hand as it is displayed, then the drawn tile if there is one.
    std::vector<tiles::Hai2D*> ShownTiles() const;

    // ---- The hand and its aids (Player.cpp)

    void HaiPai(rules::HaiSpan haiPai) override;
    void Tsumo(rules::IHai tsumo) override;
    game::Offers IsNaki_BeforeDaFHai(rules::IHai hai, int& who) override;
    using PlayerBase::ShantenUpdate;
    void ShantenUpdate(int shanten) override;
    void TeHaiFixedPrintUpdate() override;
    void DoraUpdateAction(rules::IHai plusDora) override;
    void SetSafePai();
    void ResetSafePai();
    /// A developer's aid: logs the hand's physical tiles.
    void TehaiID() const;

    // ---- Touches and the discard (PlayerDiscard.cpp)

    bool TakesTouch() const override;
    void SetDahai(tiles::Hai2D* hai) override;
    void OnPointerEnterTehai(tiles::Hai2D* hai) override;
    void SelectHaiCall(tiles::Hai2D* hai, bool scroll) override;
    void PointerDownTehai(tiles::Hai2D* hai) override;
    void PointerUpTehai(tiles::Hai2D* hai, bool dragging, bool scroll, bool hoverd) override;
    void PointerExitTehai(tiles::Hai2D* hai) override;
    void ResetDaHai();
    /// Lifts the last tile that may be discarded.
    void SelectionUpdate();
    void DaHaiSelect() override;
    scene::Routine DaHaiSelect(game::DiscardCallback result, bool tsumoDraw, bool isReach) override;

    /// For a tutorial that is holding the recorded discard: the user makes it, and no other tile responds.
    void LeaveDiscardToUser();
    /// Null unless the user is to make the recorded discard.
    tiles::Hai2D* RecordedDiscardView() const;

    // ---- Offers and their answers (PlayerOffers.cpp)

    void JudgeNakiBefore(rules::IHai hai, game::Offers offers, int who, game::Action finishAction) override;
    void JudgeNakiAfter(rules::IHai daHai, game::Offers offers, int who, PlayerBase& targetPlayer) override;
    void JudgeRon(PlayerBase& targetPlayer, rules::IHai hai) override;
    void JudgeAgariDome(std::function<void(bool stop)> finish) override;
    Q_INVOKABLE void DecideAgariDome(bool stop);
    void MentsuSelection(const rules::MentsuList& mentsuList, const game::NakiParam& param, rules::NakiType type,
                         game::MentsuCallback finishAction) override;
    void NakiPass() override;
    void Reach() override;
    void ReachCancel();
    void ChengeReach();
    void ReachEffect() override;
    /// Runs what waits for the answer to the open offer, once.
    void PlayerNakiFinish();
    /// Back from the meld chooser to the call panel.
    void NakiCancel();
    void NakiButtonOff() { nakiButton->Off(); }
    /// The button of the recorded answer to the open offer, if there is one.
    scene::Button* RecordedButton() const { return recordedAnswer_ ? &nakiButton->Of(*recordedAnswer_) : nullptr; }

private:
    enum class PrevType { None, Normal, Scroll };

    tiles::Hai2D& DrawnView() const { return static_cast<tiles::Hai2D&>(GetTsumoHai()); }
    /// Adds a line to the hand's trail for the defect report.
    void Trail(const char* event, const QString& detail = {}) const;
    scene::Routine TehaiScrollWait();

    void ConfirmDiscard();
    void ForgetTaps();
    scene::Routine ChooseRecordedDiscard();

    void ShowOffers(game::Offers offers);
    void Press(rules::NakiType type);
    void AnswerAndGoOn(rules::NakiType type);
    void AttentionHaiActive(PlayerBase& targetPlayer, rules::IHai hai);
    void AttentionHaiStop();

    /// What goes on after the open offer: the table's turn, or the end of the blinking.
    game::Action nakiFinishAction;
    std::function<void(bool)> agaridomeFinishAction;
    tiles::HaiBase* attentionHai = nullptr;
    int minShanten = 13;

    /// In a tutorial, the only answer and the only discard that the user can give.
    std::optional<rules::NakiType> recordedAnswer_;
    std::optional<rules::IHai> recordedDiscard_;
    bool ownDrawOffer_ = false;

    /// The tile under the present press, and that of the last completed tap.
    tiles::Hai2D* doubleTapTehaiStock = nullptr;
    tiles::Hai2D* doubleTapTehaiOne = nullptr;
    double doubleTapTehaiOneTime = 0;
    PrevType prevType = PrevType::None;
};

}  // namespace table
