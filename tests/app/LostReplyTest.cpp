/*
 * Checks that a booking whose reply is lost is made once and still reaches the game. `AfterLaunch`
 * puts a `FlakyServer` between the app and its local server; it spoils the replies on
 * `faultyPath`, using up `faults` one by one, and notes each request in `paths`. A single fault is
 * covered by a repeat within the run. Three faults exhaust the attempts, and the booking is kept
 * for the next start. The tests therefore follow one path: set the faults, act, check the failure,
 * `Kill()`, `Launch()`, and compare the game's state with the server's.
 */
#include "client/request/Booking.h"
#include "client/request/Url.h"
#include "client/user/User.h"
#include "online/daily/DailyManager.h"
#include "online/ranking/NameChangeDialog.h"
#include "online/ticket/TicketVideoManager.h"
#include "online/tournament/GetsureiKaiManager.h"
#include "platform/Platform.h"
#include "shell/title/TitleManager.h"
#include "store/records/RecordData.h"
#include "store/saved/SaveData.h"
#include "support/app/AppTest.h"
#include "support/client/FlakyServer.h"

namespace {

using Fault = FlakyServer::Fault;
using online::TicketVideoManager;
using store::SaveData::GetsureiKaiTicket;

/// The app with a bad line between it and its local server, which books what it is asked whatever becomes of the
/// reply.
class LostReply : public AppTest {
protected:
    void SetUp() override {
        // `faults` is still empty, so the games played here get their answers and the test starts
        // from known numbers.
        line.faultyPath = "/Ticket/GetTicket";
        Launch();
        // Two first places earn 8 of the 10 pieces of a ticket.
        for (int game = 0; game < 2; ++game) {
            TicketVideoManager::GetTicket(1, false, [](const auto&) {});
            Settle();
        }
        ASSERT_EQ(Tickets(), 2);
        // Cleared so that `Tickets()` counts only the requests of the test itself.
        line.paths.clear();
        held = GetsureiKaiTicket();
    }

    void AfterLaunch() override {
        // The server's own address has to be read before it is overwritten below; otherwise the
        // line would be told to pass requests on to itself. This is done for each launch, as the
        // tests start the app several times.
        const QString local = platform::Config().Text(client::Url::kLocalServerKey);
        line.PassTo(local);
        platform::Config().Set(client::Url::kLocalServerKey, line.Url());
    }

    /// A second place after a game: 3 more pieces, which make a ticket with 1 piece over.
    TicketVideoManager& PlaySecond() {
        auto& video = Find<TicketVideoManager>();
        video.GetGameTicket(2);
        // Long enough for the repeats after lost replies to have run out.
        RunFor(10);
        return video;
    }

    /// The pieces that the server holds.
    int ServersPieces() {
        // Stays -1 if no answer comes, which cannot be taken for a server that holds 0 pieces.
        int pieces = -1;
        TicketVideoManager::GetMstTicket([&](const client::TicketJson& reply) { pieces = reply.ticketPiece; });
        Settle();
        return pieces;
    }

    void Settle() { RunFor(0.5); }
    /// The piece requests that the line has passed on.
    qsizetype Tickets() const { return line.paths.count("/Ticket/GetTicket"); }

    FlakyServer line{QString()};
    int held = 0;  ///< The tickets before the test's game.
};

TEST_F(LostReply, ALostPieceResultIsAskedForAgainAndItsTicketArrives) {
    for (const Fault fault : {Fault::CutInHalf, Fault::Garbage, Fault::Status500}) {
        SCOPED_TRACE(static_cast<int>(fault));
        held = GetsureiKaiTicket();
        line.paths.clear();
        // The first request meets the fault and its repeat goes through, hence two requests. The
        // server goes from 8 to 11 pieces, which is one ticket and 1 piece; booked twice, it would
        // show 4.
        line.faults = {fault};
        TicketVideoManager& video = PlaySecond();
        EXPECT_EQ(GetsureiKaiTicket(), held + 1);
        EXPECT_EQ(Tickets(), 2) << "the repeat got the answer";
        EXPECT_TRUE(video.getTicketDialog->IsActive());
        EXPECT_FALSE(video.failureDialog->IsActive());
        // Closed by hand, so that a dialog left from this fault cannot satisfy the check for the
        // next one.
        video.getTicketDialog->SetActive(false);
        video.ticketShowResultDialog->SetActive(false);
        EXPECT_EQ(ServersPieces(), 1) << "booked once";
        // Back to 8 pieces for the next fault: 7 more make a ticket and 8 over.
        for (const int place : {1, 3, 4}) {
            TicketVideoManager::GetTicket(place, false, [](const auto&) {});
            Settle();
        }
        ASSERT_EQ(ServersPieces(), 8);
    }
}

TEST_F(LostReply, AnAnswerThatDoesNotComeInThisRunComesAtTheNextStart) {
    // One fault for each of the three attempts that the app makes in a run, so none of them brings
    // an answer.
    line.faults = {Fault::CutInHalf, Fault::Garbage, Fault::CutInHalf};
    TicketVideoManager& video = PlaySecond();
    EXPECT_EQ(Tickets(), 3);
    EXPECT_TRUE(video.failureDialog->IsActive());
    EXPECT_EQ(video.failureText->Text(), "チケットの欠片を受け取れませんでした。\n次の起動時にもう一度受け取ります。");
    EXPECT_EQ(GetsureiKaiTicket(), held);
    EXPECT_EQ(client::Booking::Unanswered(), QStringList{"/Ticket/GetTicket"});

    Kill();
    // The request seen after the launch is then the kept one alone. Its answer brings the ticket
    // and clears the list of unanswered bookings.
    line.paths.clear();
    Launch();
    RunFor(2);
    EXPECT_EQ(Tickets(), 1);
    EXPECT_EQ(GetsureiKaiTicket(), held + 1);
    EXPECT_TRUE(client::Booking::Unanswered().isEmpty());
    EXPECT_EQ(ServersPieces(), 1);

    // A further start finds nothing left to ask, so the ticket is not added again.
    Restart();
    RunFor(2);
    EXPECT_EQ(GetsureiKaiTicket(), held + 1) << "booked once";
}

TEST_F(LostReply, AKeptBookingGoesOnlyWithItsAccount) {
    line.faults = {Fault::CutInHalf, Fault::CutInHalf, Fault::CutInHalf};
    PlaySecond();
    ASSERT_EQ(client::Booking::Unanswered(), QStringList{"/Ticket/GetTicket"});
    Kill();
    // As when the account was deleted and another registered.
    device.prefs.SetString(client::User::GenerateIdKey, "0123456789abcdef0123456789abcdef");
    line.paths.clear();
    Launch();
    RunFor(2);
    // The kept booking belongs to the former id, so it is dropped without being sent and the
    // ticket count stays as it was.
    EXPECT_EQ(Tickets(), 0);
    EXPECT_TRUE(client::Booking::Unanswered().isEmpty());
    EXPECT_EQ(GetsureiKaiTicket(), held);
}

TEST_F(LostReply, AKeptBookingIsGivenUpAfterAWeek) {
    line.faults = {Fault::CutInHalf, Fault::CutInHalf, Fault::CutInHalf};
    PlaySecond();
    ASSERT_EQ(client::Booking::Unanswered(), QStringList{"/Ticket/GetTicket"});
    Kill();
    // One day past the limit, and set while the app is not running, so that the next start is the
    // first to see the booking's age.
    device.virtualClock->SetNow(platform::Now().addDays(client::Booking::kDaysKept + 1));
    line.paths.clear();
    Launch();
    RunFor(2);
    EXPECT_EQ(Tickets(), 0) << "the server may have forgotten the id, and would book it again";
    EXPECT_TRUE(client::Booking::Unanswered().isEmpty());
    EXPECT_THAT(device.errors.join('\n').toStdString(), testing::HasSubstr("/Ticket/GetTicket is given up"));
}

TEST_F(LostReply, ATournamentEntryWhoseReplyIsLostStartsItsGameOrIsCountedAtTheNextStart) {
    // The hands recorded for the current tournament. A tournament must be loaded, as the pointer
    // is used without a check.
    const auto played = [] {
        const auto& tournament = online::GetsureiKaiManager::GetsureiKaiJsonData();
        return store::RecordData::GetGetsureiKaiData(store::EventRecordType::kyoku, tournament->eventId);
    };
    const auto enter = [&] {
        Open(scene::SceneName::GetsureiKai);
        RunFor(1);
        Find<online::GetsureiKaiManager>().playButton->Click();
        RunFor(10);
    };
    line.faultyPath = "/GetsureiKai/SetGetsureiKaiRank";
    // Only the first reply is lost; the repeat gets its answer, so the game starts and the entry
    // is counted at once.
    line.faults = {Fault::CutInHalf};
    enter();
    EXPECT_EQ(ActiveScene(), scene::SceneName::Game);
    EXPECT_EQ(played(), 1);

    Open(scene::SceneName::Title);
    // All three attempts fail. The user stays on the tournament's screen, and the record remains
    // at 1 until the next start settles the kept entry.
    line.faults = {Fault::CutInHalf, Fault::Status500, Fault::Garbage};
    enter();
    EXPECT_EQ(ActiveScene(), scene::SceneName::GetsureiKai);
    EXPECT_TRUE(Find<online::GetsureiKaiManager>().playErrorDialog->IsActive());
    EXPECT_EQ(Find<online::GetsureiKaiManager>().playErrorText->Text(),
              "対局の受付ができませんでした。\n受付が届いていれば、\n次の起動時に記録します。");
    EXPECT_EQ(played(), 1);

    Kill();
    Launch();
    RunFor(2);
    EXPECT_EQ(played(), 2) << "the server counts the entry as a fourth place, and so does the game";
    EXPECT_TRUE(client::Booking::Unanswered().isEmpty());
}

TEST_F(LostReply, ADailyPrizeWhoseReplyIsLostIsBookedAtTheNextStart) {
    // The second call is made from the callback of the first, so the rank is sent only after the
    // first call has been answered.
    online::DailyManager::SetDailyRank(
        {}, true, [](bool) { online::DailyManager::SetDailyRank({.rank = 1, .tensu = 1500}, false); });
    RunFor(1);
    Kill();
    // The prize for a day is handed out on the next one, so the clock moves on while the app is
    // not running.
    device.virtualClock->SetNow(platform::Now().addDays(1));
    line.faultyPath = "/Daily/GetDaily";
    line.faults = {Fault::CutInHalf, Fault::CutInHalf, Fault::CutInHalf};
    Launch();
    RunFor(10);
    // The day's login bonus came meanwhile.
    const int before = GetsureiKaiTicket();
    EXPECT_FALSE(Find<shell::TitleManager>().dailyRewardManager->dialog->IsActive())
        << "the prize of the first place was in the reply that was lost";
    EXPECT_EQ(client::Booking::Unanswered(), QStringList{"/Daily/GetDaily"});

    Restart();
    RunFor(2);
    EXPECT_EQ(GetsureiKaiTicket(), before + 2);
    Restart();
    RunFor(2);
    EXPECT_EQ(GetsureiKaiTicket(), before + 2);
}

TEST_F(LostReply, ANameThatTheServerTookIsTheGamesToo) {
    store::SaveData::UserName.Set("みる");
    line.faultyPath = "/GetsureiKai/UpdateUserName";
    line.faults = {Fault::CutInHalf, Fault::CutInHalf, Fault::CutInHalf};
    // Empty until the callback runs, so a call that was never answered differs from a refusal.
    std::optional<bool> accepted;
    online::NameChangeDialog::ChengeUserNameCall("てる", [&](bool yes) { accepted = yes; });
    RunFor(10);
    EXPECT_EQ(accepted, false);
    // The server has the new name already, but without its answer the game keeps the old one. The
    // next start brings the two together.
    EXPECT_EQ(store::SaveData::UserName(), "みる");
    Kill();
    Launch();
    RunFor(2);
    EXPECT_EQ(store::SaveData::UserName(), "てる");
}

/// A server that passes over the booking's id, and so never echoes it.
class LostReplyFromAnotherServer : public LostReply {
protected:
    // Set in the constructor, which runs before `SetUp`, so that the requests of the first launch
    // already meet such a server.
    LostReplyFromAnotherServer() { line.forgetsIds = true; }
};

TEST_F(LostReplyFromAnotherServer, IsNeverAskedTwice) {
    line.faults = {Fault::CutInHalf};
    TicketVideoManager& video = PlaySecond();
    // Without an echoed id a repeat could be booked a second time, so one lost reply ends the
    // attempt. The booking is not kept for the next start either, and the user is told that the
    // result is uncertain.
    EXPECT_EQ(Tickets(), 1);
    EXPECT_TRUE(video.failureDialog->IsActive());
    EXPECT_EQ(video.failureText->Text(),
              "チケットの欠片を受け取れたか、\n確かめられませんでした。\n通信環境をご確認ください。");
    EXPECT_EQ(GetsureiKaiTicket(), held);
    EXPECT_TRUE(client::Booking::Unanswered().isEmpty());
    EXPECT_THAT(device.log.join('\n').toStdString(), testing::HasSubstr("unconfirmed"));
    EXPECT_EQ(ServersPieces(), 1) << "which the server booked; it can't be asked again without booking it twice";
}

}  // namespace
