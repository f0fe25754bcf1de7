/*
 * Receives the table's presentation calls and passes each to the dialog that shows it. The
 * constructor registers the object as presenter, and the `finish` and `onShown` actions are handed
 * on rather than run here.
 */
#include "table/dialogs/TableDialogs.h"

#include "table/dialogs/StandingText.h"

namespace table {

TableDialogs::TableDialogs(game::MahjongManager& table) : mahjongManager(&table) {
    table.roles.presenter = this;
}

void TableDialogs::Announce(const QString& word, game::PlayerBase& seat, game::Action finish,
                            std::optional<rules::IHai> hai) {
    textEffect->Execute(word, seat, std::move(finish), hai);
}

void TableDialogs::AnnounceCall(const rules::IMentsu& mentsu, game::PlayerBase& seat, game::Action finish) {
    textEffect->Naki(mentsu, seat, std::move(finish));
}

void TableDialogs::SetUpPointChange(const game::Seats& seats, const game::SeatPoints& fromPoint,
                                    const game::SeatPoints& pointChenge) {
    // The comeback dialog was filled from an earlier state of the table, so it closes before the
    // point change is shown.
    gyakutenInfoDialog->Close();
    standingText->SetText(StandingText(*mahjongManager));
    handEnd->SetUpPointChange(seats, fromPoint, pointChenge);
}

void TableDialogs::SetWinResult(int, game::PlayerBase& winPlayer, int, int tsumibouPoint, int kyotakuPoint) {
    // The index and the winner's points are not needed for this display and are dropped.
    handEnd->AddWinResult(winPlayer, tsumibouPoint, kyotakuPoint);
}

void TableDialogs::SetStandings(const game::Seats& ranking, const game::SeatPoints& umaPoint, game::Action onShown) {
    handEnd->seisanDialog->SetInfo(ranking, umaPoint);
    handEnd->seisanDialog->enableAction = std::move(onShown);
}

}  // namespace table
