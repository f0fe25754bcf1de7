/*
 * Fills the comeback dialog from a snapshot of the table. ReadTable copies points, dealer and
 * sticks into a Comeback, whose answers SetUp writes into the labels; later changes show only
 * after another SetUp.
 */
#include "table/dialogs/aids/GyakutenInfoDialog.h"

#include "online/text/NumberText.h"
#include "table/dialogs/StandingText.h"
#include "table/dialogs/aids/Comeback.h"

namespace table {
namespace {

Comeback ReadTable(const game::MahjongManager& table) {
    const game::GameState& state = game::MahjongManager::State();
    Comeback comeback{.seats = {}, .honba = state.Honba, .kyotakuPoint = state.KyotakuPoint};
    for (const game::PlayerBase* seat : table.AllPlayer()) {
        comeback.seats[seat->Index()] = {seat->Point(), seat->IsDealer(), seat->chicha};
    }
    return comeback;
}

}  // namespace

GyakutenInfoDialog::GyakutenInfoDialog(game::MahjongManager& table) : mahjongManager(table) {
    // One node for each seat but the user's, made once, so that SetUp can index them without
    // checking.
    for (int seat = 1; seat < rules::kSeatCount; ++seat) nodes->Add();
    closeButton->OnClick([this] { Close(); });
}

void GyakutenInfoDialog::SetUp() {
    const Comeback comeback = ReadTable(mahjongManager);
    standingText->SetText(StandingText(mahjongManager));
    SetLeading(comeback.UserLeads());
    tsumoPointText->SetText(comeback.TsumoText());
    for (int index = 1; index < rules::kSeatCount; ++index) {
        // Answers are filed by `Index()` but seats are read here by position, so the two orders
        // must agree. Seat 1 uses node 0.
        const game::PlayerBase& seat = *mahjongManager.AllPlayer()[index];
        GyakutenInfoNode& node = *nodes->At(index - 1);
        node.playerName->SetText(seat.FanName() + "家 " + seat.PlayerName());
        // The difference is seen from the user: 30000 against the user's 25000 counts as plus
        // 5000.
        node.pointText->SetText(QString("%1点（%2）")
                                    .arg(seat.Point())
                                    .arg(online::SignedText(seat.Point() - mahjongManager.User().Point())));
        node.ronPointText->SetText(comeback.RonText(index));
    }
    SetActive(true);
}

}  // namespace table
