/*
 * Checks the screens of the tournament and the daily event against scripted server replies:
 * entering, prizes, counters, the countdown and results. Replies are scripted first, then Visit()
 * mounts a screen and lets its requests finish, and the test looks at the dialogs, the bodies sent
 * and the saved tickets and records. The last server data is held in static functions such as
 * GetsureiKaiJsonData() and DailyJsonData(), which outlive a screen and can be set without one.
 */
#include "client/user/User.h"
#include "online/daily/DailyManager.h"
#include "online/ticket/TicketVideoManager.h"
#include "online/tournament/GetsureiKaiManager.h"
#include "round/table/MahjongManager.h"
#include "store/records/RecordData.h"
#include "store/saved/SaveData.h"
#include "support/online/ScriptedEvents.h"

using namespace online;
using namespace std::chrono_literals;
using client::DailyJson;
using client::GetsureiKaiJson;
using scene::SceneName;
using store::EventRecordType;
using store::SaveData::GetsureiKaiTicket;
namespace RecordData = store::RecordData;

namespace {

class EventScreens : public ScriptedEvents {
protected:
    // The screen has already loaded when this returns, so the replies it asks for must be scripted
    // before the call.
    template <class Screen>
    Screen& Visit() {
        Load(SceneName::Main);
        auto& screen = Mount<Screen>();
        Settle();
        return screen;
    }
};

TEST_F(EventScreens, AnEntryIsFreeOrCostsOneTicketAndOnlyWhenAccepted) {
    struct Case {
        int free, tickets;
        bool accepted;
        int posts, ticketsAfter;
    };
    // A free entry leaves the 3 tickets alone. Without one, an accepted entry costs a ticket (1
    // becomes 0) and a refused one doesn't (1 stays 1). With neither a free entry nor a ticket,
    // nothing is posted.
    for (const Case c : {Case{1, 3, true, 1, 3}, {0, 1, true, 1, 0}, {0, 1, false, 1, 1}, {0, 0, true, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.free << " free, " << c.tickets << " tickets, accepted " << c.accepted);
        device.prefs.DeleteAll();
        device.virtualHttp->sent.clear();
        GetsureiKaiTicket.Set(c.tickets);
        fake.Answer("GetGetsureiKai", GetsureiKaiJson{.eventId = 4, .restTime = 1h, .dailyTicket = c.free});
        c.accepted ? fake.Answer<client::OneKyokuRankJson>("SetGetsureiKaiRank")
                   : fake.AnswerHex("SetGetsureiKaiRank", "91 A1 78");

        auto& screen = Visit<GetsureiKaiManager>();
        screen.GetsureiKaiPlay();
        // The second press comes while the first is still under way and must not post or pay
        // again.
        screen.GetsureiKaiPlay();
        Settle();

        const bool entered = c.accepted && c.posts > 0;
        ASSERT_EQ(fake.Sent("SetGetsureiKaiRank").size(), c.posts);
        EXPECT_EQ(fake.Sent("SetGetsureiKaiRank").value(0).contains("useTicket=1"), c.free == 0 && c.posts > 0);
        EXPECT_EQ(GetsureiKaiTicket(), c.ticketsAfter);
        // An accepted entry books rank 4 at once, before a hand is played; a refused one leaves
        // the record at 0.
        EXPECT_EQ(RecordData::GetGetsureiKaiData(EventRecordType::rank, 4), entered ? 4 : 0);
        ASSERT_EQ(runtime->ActiveScene() == SceneName::Game, entered);
        if (entered) continue;
        // The dialog belongs to a refusal by the server; an entry that was never posted doesn't
        // open it.
        EXPECT_EQ(screen.playErrorDialog->IsActive(), !c.accepted);
        EXPECT_FALSE(screen.loadingObje->IsActive() || screen.Entering());
    }
}

TEST_F(EventScreens, ResultsArePostedWithTheirFieldsInOrder) {
    GetsureiKaiManager::GetsureiKaiJsonData() = GetsureiKaiJson{.eventId = 6};
    device.device->version = "1.2";
    // The numbers differ from each other so that swapped fields show in the bodies below. Rank 2
    // also gives top=0 and second=1; han and description go out only for the daily event.
    const game::EventResult result{2, 3, 1, 4, 5, 600, 31000, 6, "x"};
    GetsureiKaiManager::SetGetsureiKaiRank(result, false, false);
    DailyManager::SetDailyRank(result, false);
    Settle();
    // Today's fields, and then the id of the booking, which a server that doesn't know it passes over.
    const auto withoutId = [](const QByteArray& body) {
        // The id must be the last field, since everything behind the 11 characters of
        // "&requestId=" is checked as the id.
        const qsizetype id = body.lastIndexOf("&requestId=");
        EXPECT_TRUE(id >= 0 && client::IsRequestId(QString::fromLatin1(body.mid(id + 11)))) << body.toStdString();
        return body.left(id);
    };
    EXPECT_EQ(withoutId(fake.Sent("SetGetsureiKaiRank").value(0)),
              "generateId=me&eventId=6&rank=2&top=0&hora=3&hoju=1&reach=4&startKyoku=0&useTicket=0&ver=1.2&platform=0&"
              "battleCount=5&second=1&playTime=600&tensu=31000");
    EXPECT_EQ(withoutId(fake.Sent("SetDailyRank").value(0)),
              "generateId=me&rank=2&top=0&hora=3&hoju=1&reach=4&startKyoku=0&ver=1.2&platform=0&battleCount=5&second=1&"
              "playTime=600&tensu=31000&han=6&description=x");
}

TEST_F(EventScreens, TheHelpShowsOnceEvenWhenTheLoadFails) {
    auto& first = Visit<GetsureiKaiManager>();
    EXPECT_TRUE(first.helpDialog->IsActive() && first.startLoadErrorDialog->IsActive());
    EXPECT_FALSE(first.loadingObje->IsActive() || first.playButton->Interactable());
    EXPECT_EQ(first.ticketProgress->Text(), "-/-");
    // The screen reads this shared value on its steps, so an answer that arrives after mounting
    // still shows.
    TicketVideoManager::TicketJson() = client::TicketJson{.ticketPiece = 3, .needPiece = 10};
    Step();
    EXPECT_EQ(first.ticketProgress->Text(), "3/10") << "the title's answer came late";
    EXPECT_FALSE(Visit<GetsureiKaiManager>().helpDialog->IsActive());
    EXPECT_TRUE(Visit<DailyManager>().helpDialog->IsActive());
}

TEST_F(EventScreens, RequestsThatNameTheUserWaitForTheRegistrationAndFailWithIt) {
    const QString id = "0123456789abcdef0123456789abcdef";
    fake.Answer("GetDaily", DailyJson{.eventId = 1, .restTime = 1h});
    fake.Answer("GetTicket", client::TicketJson{});
    for (const bool registered : {true, false}) {
        SCOPED_TRACE(registered ? "registered" : "not registered");
        client::User::SetGenerateId("");
        device.virtualHttp->sent.clear();
        client::UserJson answer;
        // Without a user the reply itself decodes, but it brings no id, and the waiting requests
        // must fail rather than go out without one.
        if (registered) answer.user.emplace().generateId = id;
        // The response isn't done yet. The test keeps the handle and sets `done` later, which
        // holds the registration open while the two requests are made.
        const auto registration = fake.Respond("Register", {false, 200, {}, client::Encode(std::optional(answer))});

        client::User::Register();
        std::vector<bool> heard;
        DailyManager::GetDaily([&](bool running) { heard.push_back(running); });
        TicketVideoManager::GetTicket(
            -1, true, [&](const auto&) { heard.push_back(true); }, [&] { heard.push_back(false); });
        Step(5);
        EXPECT_TRUE(heard.empty());
        EXPECT_THAT(fake.Sent("GetDaily"), testing::IsEmpty());

        registration->done = true;
        Settle();
        // Each waiting request calls back once, with the outcome of the registration.
        EXPECT_THAT(heard, testing::ElementsAre(registered, registered));
        const auto sent = fake.Sent("GetDaily") + fake.Sent("GetTicket");
        EXPECT_EQ(sent.size(), registered ? 2 : 0);
        for (const QByteArray& body : sent) EXPECT_TRUE(body.startsWith("generateId=" + id.toLatin1() + '&'));
    }
}

TEST_F(EventScreens, TheCountdownIgnoresTheDateAndEndsAtTheTitle) {
    // 90061 seconds are one day, one hour, one minute and one second, and from a day on only days
    // are shown. Fractions are cut off, so 3725.5 is 01:02:05, and a time already past shows as
    // zero.
    EXPECT_EQ(RestTimeString(EndTimeIn(90061)), "あと1日");
    EXPECT_EQ(RestTimeString(EndTimeIn(3725.5)), "あと01:02:05");
    EXPECT_EQ(RestTimeString(EndTimeIn(-5)), "あと00:00:00");

    fake.Answer("GetDaily", DailyJson{.eventId = 1, .restTime = 3s});
    auto& screen = Visit<DailyManager>();
    // Moves the date two days on. A countdown based on the date would have ended; this one has
    // lost only the time of a step.
    device.virtualClock->SetNow(platform::Now().addDays(2));
    Step();
    EXPECT_EQ(screen.durationRemainingText->Text(), "あと00:00:02");
    RunFor(3);
    EXPECT_EQ(runtime->ActiveScene(), SceneName::Title);
}

TEST_F(EventScreens, CountersComeFromTheServerForTournamentTwoAndEveryDay) {
    fake.Answer("GetUserGetsureiKai", client::UserGetsureiKaiJson{.userGetsureiKai = {{.kyoku = 9, .total_hoju = 5}}});
    // The server's counters replace the local ones only for tournament 2: it takes over the 5,
    // while tournament 4 stays at 0.
    for (const int id : {2, 4}) {
        fake.Answer("GetGetsureiKai", GetsureiKaiJson{.eventId = id, .restTime = 1h});
        EXPECT_FALSE(Visit<GetsureiKaiManager>().loadingObje->IsActive());
        EXPECT_EQ(RecordData::GetGetsureiKaiData(EventRecordType::hojuCount, id), id == 2 ? 5 : 0);
    }

    fake.Answer("GetDaily", DailyJson{.eventId = 7, .restTime = 1h});
    fake.Answer("GetUserDaily", client::UserDailyJson{.userDaily = {{.rank = 6, .kyoku = 2}}});
    Visit<DailyManager>();
    // Now the server has no record. The rank total of 6 from the visit before must survive, and
    // the entry below adds its 4 to make 10.
    fake.Answer<client::UserDailyJson>("GetUserDaily");
    fake.Answer("SetDailyRank");
    auto& screen = Visit<DailyManager>();
    screen.DailyPlay();
    screen.DailyPlay();
    Settle();
    EXPECT_EQ(fake.Sent("SetDailyRank").size(), 1);
    EXPECT_EQ(RecordData::GetDailyData(EventRecordType::rank, 7), 6 + 4) << "a missing record erases nothing";
    EXPECT_TRUE(game::MahjongManager::State().DailyGameMode && game::ReproductionManager::IsRecord());
}

TEST_F(EventScreens, APrizeIsTakenOnce) {
    using enum DailyManager::Reward;
    struct Case {
        int item, volume, rank;
        std::optional<client::TicketJson> pieces;
        DailyManager::Reward shown;
        int tickets;
    };
    int eventId = 0;
    // Item 1 is paid in tickets, as many as its volume. Item 2 adds a ticket only if the server
    // reports one with the pieces; with 0 or no report the prize is shown and the tickets stay at
    // 5. An unknown item is shown but changes nothing, and a volume or rank of 0 is no prize.
    for (const Case& c : {Case{1, 3, 2, {}, Prize, 3},
                          {2, 5, 4, {{.ticket = 1}}, PrizeAndTicket, 1},
                          {2, 5, 4, {{.ticket = 0}}, Prize, 0},
                          {2, 5, 4, {}, Prize, 0},
                          {9, 1, 1, {}, Prize, 0},
                          {1, 0, 1, {}, None, 0},
                          {1, 1, 0, {}, None, 0}}) {
        GetsureiKaiTicket.Set(5);
        // A new event id for each case, because a prize already taken for an event would give
        // None.
        DailyManager::DailyJsonData() = DailyJson{.eventId = ++eventId,
                                                  .rewardItemId = c.item,
                                                  .rewardItemVolume = c.volume,
                                                  .rewardRank = c.rank,
                                                  .ticketJson = c.pieces};
        EXPECT_EQ(DailyManager::RewardCheck(), c.shown);
        EXPECT_EQ(DailyManager::RewardCheck(), None);
        EXPECT_EQ(GetsureiKaiTicket(), 5 + c.tickets);
    }

    auto& dialog = Mount<DailyRewardManager>();
    dialog.SetInfo(9, 3, 2);
    EXPECT_EQ(dialog.rewardMainText->Text() + dialog.rewardItemCountText->Text(), "一局戦で2位に入賞した報酬です。x3");
    EXPECT_EQ(dialog.rewardItemImage->Sprite(), "");
}

TEST_F(EventScreens, APrizeThatTheServerRepeatsIsBookedOnceForEachEvent) {
    GetsureiKaiTicket.Set(6);
    QList<int> held;
    QList<bool> shown;
    // Starting from 6, event 7 adds 5 once and event 8 adds 5 once: 11, then 16. The last 7 comes
    // after the 8, so remembering just the latest event wouldn't be enough.
    for (const int eventId : {7, 7, 7, 8, 7}) {
        fake.Answer("GetDaily", DailyJson{.eventId = eventId,
                                          .restTime = 1h,
                                          .rewardItemId = kTicketReward,
                                          .rewardItemVolume = 5,
                                          .rewardRank = 2});
        shown << Visit<DailyManager>().dailyRewardManager->dialog->IsActive();
        held << GetsureiKaiTicket();
    }
    EXPECT_EQ(held, QList<int>({11, 11, 11, 16, 16}));
    EXPECT_EQ(shown, QList<bool>({true, false, false, true, false}));
}

TEST_F(EventScreens, APrizeAndANameArriveAfterTheScreenHasGone) {
    fake.Answer("GetDaily",
                DailyJson{.eventId = 1, .restTime = 1h, .rewardItemId = 1, .rewardItemVolume = 2, .rewardRank = 1});
    fake.Answer("UpdateUserName");
    // Mounted by hand, as Visit() would wait until the replies have arrived.
    auto& screen = Mount<DailyManager>();
    Step();
    screen.rankingManager->nameChange->nameChengeInputField->SetText("東風");
    screen.rankingManager->nameChange->NameChenge();
    // Makes sure that the prize is still on its way when the scene changes; otherwise the check
    // after it would prove nothing.
    ASSERT_EQ(GetsureiKaiTicket(), 0);
    Load(SceneName::Title);
    EXPECT_EQ(GetsureiKaiTicket(), 2);
    EXPECT_EQ(store::SaveData::UserName(), "東風");
}

}  // namespace
