/*
 * Loads the ticket data, runs the rewarded video and shows what a game or a video earned. A tap on
 * the icon opens the start dialog, its button plays the video, the video's callback books the
 * reward through GetTicket, and the reply passes through Credit into the shared state and on to
 * the result dialog. That state lives outside the manager, because a reply may arrive after the
 * screen has gone; its lasting part is then credited without showing anything. While no ticket
 * data is loaded, IsVideoAllowed is false and no video is offered.
 */
#include "online/ticket/TicketVideoManager.h"

#include "client/remote/RemoteSettings.h"
#include "client/request/Booking.h"
#include "online/text/NumberText.h"
#include "online/ticket/Tickets.h"
#include "scene/Runtime.h"
#include "scene/helpers/WhileAlive.h"
#include "services/advert/AdVideo.h"

namespace online {
namespace {

using services::RewardedVideo;

// Stored inverted: the default 0 makes FirstView true, and SetFirstView(false) stores 1.
constexpr store::Saved<int> FirstViewSave{"TicketVideoManager.FirstViewSave", 0, store::Write::WithNextSave};

struct TicketState {
    std::optional<client::TicketJson> ticketJson;
    /// The pieces last heard of. Unlike the data, they are not forgotten while it is loaded anew.
    int pieces = 0;
};

TicketState& State() {
    return platform::Lasting<TicketState>();
}

// Loaded data wins over the noted count, which bridges the gap after OpenVideoIcon has dropped the
// data and awaits the reply.
int HeldPieces() {
    return State().ticketJson ? State().ticketJson->ticketPiece : State().pieces;
}

/// The lasting part of a piece result, which is due whether or not its screen is still there.
void Credit(const client::TicketJson& reply) {
    State().ticketJson = reply;
    if (reply.ticket > 0) AddTickets(reply.ticket);
}

/// A piece result books pieces, and perhaps a ticket, on the server: it is a booking.
void Request(const QString& function, const client::Form& form, TicketVideoManager::Success success, Action failure,
             bool books = false) {
    const auto answer = [=](const std::optional<client::TicketJson>& reply) {
        if (reply) return success(*reply);
        platform::Log("failure");
        if (failure) failure();
    };
    const QString url = client::Url::Ticket(function);
    books ? client::Booking::Post<client::TicketJson>(url, form, answer)
          : client::WebRequestExtensions::Post<client::TicketJson>(url, form, answer);
}

bool AtTable() {
    return scene::Runtime::Current().ActiveScene() == scene::SceneName::Game;
}

}  // namespace

int GetRewardNum(const client::TicketJson& ticketJson) {
    for (const auto& reward : client::Present(ticketJson.mstVideoTicketDto)) {
        if (reward.percent > 0) return reward.volume;
    }
    return 0;
}

TicketVideoManager::TicketVideoManager() {
    movieParents->OnClick([this] { VideoFlagOn(); });
    showButton->OnClick([this] { VideoShow(userRank); });
}

std::optional<client::TicketJson>& TicketVideoManager::TicketJson() {
    return State().ticketJson;
}

void TicketVideoManager::SetHeldPieces(int pieces) {
    State().pieces = pieces;
    if (TicketJson()) TicketJson()->ticketPiece = pieces;
}

bool TicketVideoManager::FirstView() {
    return FirstViewSave() == 0;
}

void TicketVideoManager::SetFirstView(bool firstView) {
    FirstViewSave.Set(firstView ? 0 : 1);
}

void TicketVideoManager::GetMstTicket(Success success) {
    Request("GetMstTicket", {UserField(), VersionField(), PlatformField()}, std::move(success), {});
}

void TicketVideoManager::GetTicket(int rank, bool video, Success success, Action failure) {
    Request("GetTicket", {UserField(), VersionField(), PlatformField(), {"rank", rank}, {"video", video}},
            std::move(success), std::move(failure), true);
}

void TicketVideoManager::CreditLate(const client::TicketJson& reply) {
    // Only the piece count is taken over, so the rest time and rewards already loaded stay as they
    // were.
    SetHeldPieces(reply.ticketPiece);
    if (reply.ticket > 0) AddTickets(reply.ticket);
}

void TicketVideoManager::OpenVideoIcon(Action success) {
    if (!(AtTable() ? client::Remote().VideoIcon_Game : client::Remote().VideoIcon_Title)) return;
    // HeldPieces is evaluated before the assignment replaces the state, so the count survives
    // while the old data is dropped. Until the reply comes, IsVideoAllowed refuses a video.
    State() = {.pieces = HeldPieces()};

    const auto show = scene::WhileAlive(this, [this, success](float restTime) {
        Init(restTime);
        // At the table the icon is not switched on during a wait; on the title it appears with its
        // countdown.
        if (restTime > 0 && AtTable()) return;
        movieParents->SetActive(true);
        ShowWait();
        if (success) success();
    });
    GetMstTicket([show](const client::TicketJson& reply) {
        // The data is stored even if this screen has gone; only the showing depends on the screen.
        TicketJson() = reply;
        show(reply.restTime);
    });
}

void TicketVideoManager::OpenIconComment() {
    const client::RemoteSettings& remote = client::Remote();
    if (!IsVideoAllowed() || !remote.VideoIcon_CommentFlag || remote.VideoIcon_CommentText.isEmpty()) return;
    iconCommentText->SetText(remote.VideoIcon_CommentText);
    iconCommentText->SetActive(true);
}

void TicketVideoManager::Update() {
    if (TicketJson()) ShowWait();
    if (!ticketShowStartDialog->IsActive()) return;
    showButton->SetInteractable(RewardedVideo::VideoReadey());
    showButton->SetText(showButton->Interactable() ? "再生する" : "動画を準備中…");
}

void TicketVideoManager::ShowWait() {
    const bool waiting = SecondsUntil(endTime_) > 0;
    ticketTimeTexts->SetActive(waiting);
    movieAttention->SetActive(!waiting);
    if (!waiting) return;
    ticketTimeTexts->SetText(ClockText(GetRestTime() % (60 * 60 * 60)));
    iconCommentText->SetActive(false);
}

void TicketVideoManager::VideoFlagOn() {
    // This also refuses an empty TicketJson, which the lines below dereference.
    if (!IsVideoAllowed()) return;
    RewardedVideo::Instance().UseAdVideo = true;
    ticketShowStartDialog->SetUp(*TicketJson());
    messageText->SetText(
        QString("動画を再生することでチケットの欠片%1個を\n獲得することができます。").arg(GetRewardNum(*TicketJson())));
    ticketShowStartDialog->SetActive(true);
}

void TicketVideoManager::VideoShow(int rank) {
    if (!IsVideoAllowed() || !RewardedVideo::VideoReadey()) return;
    // The notice is made now, while the manager exists, as the callback may find it gone. In that
    // case the reward is still requested and credited, but nothing is shown.
    RewardedVideo::ShowVideo([self = QPointer(this), rank, failure = FailureNotice()] {
        if (self) self->loadingObject->SetActive(true);
        GetTicket(
            rank, true, [self](const auto& reply) { self ? self->OnVideoReward(reply) : Credit(reply); }, failure);
    });
}

void TicketVideoManager::OnVideoReward(const client::TicketJson& reply) {
    loadingObject->SetActive(false);
    OpenGetTicketDialog(reply);
    Init(reply.restTime);
    movieShowedOff->SetActive(false);
}

void TicketVideoManager::GetGameTicket(int rank) {
    userRank = rank;
    const auto success = [self = QPointer(this)](const client::TicketJson& reply) {
        // A ticket can be gained with the piece count unchanged: with 3 held and 10 needed, 10 new
        // pieces give 1 ticket and again 3 pieces. So both values have to show no gain before the
        // reply is dropped.
        if (reply.ticketPiece == HeldPieces() && reply.ticket <= 0) return;
        if (!self) return Credit(reply);
        self->OpenGetTicketDialog(reply, [self] { self->OpenVideoIcon([self] { self->OpenIconComment(); }); });
    };
    GetTicket(rank, false, success, FailureNotice());
}

void TicketVideoManager::OpenGetTicketDialog(const client::TicketJson& reply, const Action& success) {
    // Read before Credit, which overwrites the count that HeldPieces returns. `after` turns new
    // tickets back into pieces: 8 held, 10 needed and a reply of 1 ticket and 2 pieces give 1 * 10
    // + 2 = 12, a gain of 4.
    const int before = HeldPieces();
    const qint64 after = qint64{std::max(reply.ticket, 0)} * reply.needPiece + reply.ticketPiece;
    Credit(reply);

    ticketShowStartDialog->SetActive(false);
    ticketShowResultDialog->SetUp(reply);
    ticketShowResultDialog->SetActive(true);
    StartRoutine(ticketShowResultDialog->IncreaceEffect(reply.needPiece, before, after, [this, reply] {
        if (reply.ticket <= 0) return;
        getTicketDialog->SetUp(reply);
        getTicketDialog->SetActive(true);
        // The effect ends on a count that includes the ticket's pieces, such as 12/10; this brings
        // it back to what is left, 2/10.
        ticketShowResultDialog->SetUp(reply);
    }));
    getTicketPieceTexts->SetActive(after > before);
    if (after > before) getTicketPieceTexts->SetText(QString("チケットの欠片を%1個獲得しました！").arg(after - before));
    if (success) success();
}

Action TicketVideoManager::FailureNotice() {
    return scene::WhileAlive(this, [this] {
        // The outcome is read when the notice runs, not when it is made, so the text suits the
        // latest booking.
        switch (client::Booking::LastOutcome()) {
            case client::Booking::Outcome::Answered:
                failureText->SetText("チケットの欠片を受け取れませんでした。\n通信環境をご確認ください。");
                break;
            case client::Booking::Outcome::Unconfirmed:
                failureText->SetText(
                    "チケットの欠片を受け取れたか、\n確かめられませんでした。\n通信環境をご確認ください。");
                break;
            case client::Booking::Outcome::Pending:
                failureText->SetText("チケットの欠片を受け取れませんでした。\n次の起動時にもう一度受け取ります。");
                break;
        }
        loadingObject->SetActive(false);
        ticketShowStartDialog->SetActive(false);
        failureDialog->SetActive(true);
    });
}

}  // namespace online
