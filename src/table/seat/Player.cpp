/*
 * Keeps the user's hand and the aids shown on it up to date: the shanten label, the safe tile
 * marks and the dora marks. The constructor ties the seat to its tile views and routes the panel
 * and cancel buttons to the offer methods. Dealing and drawing run the PlayerBase step first and
 * then refresh what the user sees.
 */
#include "table/seat/Player.h"

#include "platform/Log.h"
#include "round/table/MahjongManager.h"
#include "rules/table/TableUtil.h"
#include "store/saved/SaveData.h"

namespace table {

using game::MahjongManager;

Player::Player(MahjongManager& table) : PlayerBase(table, 0, true) {
    TeHai().SetPlayer(this);
    DrawnView().Initialize(this);
    mentsuSelectManager->nonActiveObjes = {playerTehaiScroller};
    mentsuSelectManager->cancelButton->OnClick([this] { NakiCancel(); });
    reachCancelButton->OnClick([this] { ChengeReach(); });
    connect(nakiButton, &NakiButton::pressed, this, &Player::Press);
}

bool Player::HaveHai(rules::IHai hai) const {
    // Compares the physical tile, so another copy of the same kind does not count.
    return std::ranges::count(GetAllTeHai(), hai.OriginalID(), &rules::IHai::OriginalID) > 0;
}

std::vector<tiles::Hai2D*> Player::ShownTiles() const {
    std::vector<tiles::Hai2D*> shown;
    for (tiles::HaiBase* view : TeHai().row->All()) shown.push_back(static_cast<tiles::Hai2D*>(view));
    if (Drawn()) shown.push_back(&DrawnView());
    return shown;
}

void Player::HaiPai(rules::HaiSpan haiPai) {
    PlayerBase::HaiPai(haiPai);
    DrawnView().SetActive(false);
    ShantenUpdate(Hand(), Melds());
}

void Player::Tsumo(rules::IHai tsumo) {
    reachInfoDialog->Initialize();
    // Taps made before the draw must not pair up with one made after it.
    ForgetTaps();
    PlayerBase::Tsumo(tsumo);
    // A tile that the user has already lifted stays chosen as long as it is in the hand.
    if (!_daHai || !HaveHai(*_daHai)) SelectionUpdate();
    StartRoutine(TehaiScrollWait());
}

// The strip needs a frame to show the tile, and the window another to measure it.
scene::Routine Player::TehaiScrollWait() {
    co_await scene::NextFrame();
    co_await scene::NextFrame();
    // When the user is to make a recorded discard, the strip has been moved to that tile and must
    // stay there.
    if (!recordedDiscard_) playerTehaiScroller->SelectionHaiTsumo(&DrawnView());
}

game::Offers Player::IsNaki_BeforeDaFHai(rules::IHai hai, int& who) {
    game::Offers offers = PlayerBase::IsNaki_BeforeDaFHai(hai, who);
    // Only a new minimum is recorded, so each turn is the first at that distance. A hand that goes
    // from 2 straight to 0 sets the turn for 0 and leaves the one for 1 alone.
    if (lastShanten < minShanten) {
        minShanten = lastShanten;
        if (minShanten == 0) recordShanten0Turn = mahjongManager.GetBestTurn();
        if (minShanten == 1) recordShanten1Turn = mahjongManager.GetBestTurn();
    }
    return offers;
}

void Player::ShantenUpdate(int shanten) {
    PlayerBase::ShantenUpdate(shanten);
    if (!store::SaveData::ShantenDisplay()) return;
    shantenText->SetText(shanten < 0 ? "和了" : shanten == 0 ? "聴牌" : QString::number(shanten) + "向聴");
    SetReady(shanten <= 0);
    shantenText->SetActive(true);
}

void Player::TeHaiFixedPrintUpdate() {
    for (tiles::HaiBase* view : GetAllTeHaiBase()) view->FixedPrintEffect();
    playerTehaiScroller->UpdateTehaiData();
}

void Player::DoraUpdateAction(rules::IHai plusDora) {
    if (!store::SaveData::DoraMark()) return;
    PlayerBase::DoraUpdateAction(plusDora);
    for (tiles::HaiBase* view : TeHai().HaiList()) {
        if (view->Id() == plusDora.Id()) view->TextureUpdate();
    }
    playerTehaiScroller->ResetList();
}

void Player::SetSafePai() {
    if (!store::SaveData::SafePai() || !MahjongManager::NormalMode() || _reach) return;
    if (std::ranges::none_of(mahjongManager.AllPlayer(), &PlayerBase::IsReached)) return;
    const std::vector<int> safe = rules::SafePaiUtil::SafePaiSearch(mahjongManager.View(), Index());
    for (tiles::Hai2D* view : ShownTiles()) view->SetSafePai(std::ranges::count(safe, view->Id()) > 0);
}

void Player::ResetSafePai() {
    // The setting is not asked here, so marks made before it was switched off are removed too.
    for (tiles::HaiBase* view : GetAllTeHaiBase()) static_cast<tiles::Hai2D*>(view)->SetSafePai(false);
}

void Player::TehaiID() const {
    platform::Log("origin");
    for (rules::IHai hai : Hand()) platform::Log(QString::number(hai.OriginalID()));
}

void Player::Trail(const char* event, const QString& detail) const {
    // At turn 5, a pass with the panel open adds "nakiPass5 activeTrue".
    MahjongManager::State().DebugSendString += event + QString::number(turnCount) + detail + '\n';
}

}  // namespace table
