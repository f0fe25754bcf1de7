/*
 * Fills a ticket dialog's labels and progress value, and plays a gain of pieces by stepping from
 * the old count to the new. SetUp stores an action that runs on enabling, so it has to come before
 * the dialog is activated.
 */
#include "online/ticket/TicketShowDialog.h"

namespace online {

void TicketShowDialog::SetUp(const client::TicketJson& ticketJson, Action activeAction) {
    ticketCountInfo->SetText(QString("月例会チケットを%1枚獲得しました！").arg(ticketJson.ticket));
    ticketPieceCountInfo->SetText(QString("お持ちの欠片は%1個です").arg(ticketJson.ticketPiece));
    SetUp(ticketJson.needPiece);
    ShowProgress(ticketJson.ticketPiece, ticketJson.needPiece);
    activeAction_ = std::move(activeAction);
}

void TicketShowDialog::SetUp(int needPiece) {
    ticketMaxCountInfo->SetText(QString("欠片%1個で月例会チケット1枚になります").arg(needPiece));
}

scene::Routine TicketShowDialog::IncreaceEffect(int needCount, int before, qint64 after, Action finish) {
    constexpr double kPause = 0.7;
    ShowProgress(before, needCount);
    // The pause starts only once the dialog is live, so the old count stays in view for it.
    co_await scene::Until([this] { return IsLive(); });
    co_await scene::RealSeconds(kPause);
    ShowProgress(after, needCount);
    co_await scene::RealSeconds(kPause);
    finish();
}

void TicketShowDialog::OnEnable() {
    if (activeAction_) activeAction_();
}

void TicketShowDialog::ShowProgress(qint64 pieces, int needCount) {
    ticketProgressInfo->SetText(QString("%1/%2").arg(pieces).arg(needCount));
    // A need of 0 shows no progress instead of dividing by zero; 3 pieces of 10 give 0.3.
    SetProgress(needCount > 0 ? double(pieces) / needCount : 0);
}

}  // namespace online
