/*
 * Checks what a player receives after a game or a visit: level points, ticket pieces, login
 * bonuses and calendar stamps. Table() builds a finished game with hidden standings, a test grants
 * something, and RevealStandings() lets the cards appear, which separates what is booked at once
 * from what is shown later. Server replies come from `fake`, time from the virtual clock, and
 * saved values from the device's preferences. Ticket data, remote settings and the game mode are
 * static, so a test sets them before the step that reads them.
 */
#include "online/AfterGame.h"
#include "online/calendar/CalenderMakerCore.h"
#include "online/daily/DailyManager.h"
#include "online/level/MstRankInfo.h"
#include "online/ticket/LoginBonusManager.h"
#include "round/table/MahjongManager.h"
#include "store/saved/SaveData.h"
#include "support/TimeZone.h"
#include "support/online/ScriptedEvents.h"

using namespace online;
using client::TicketJson;
using scene::SceneName;
using store::SaveData::GetsureiKaiTicket;
using store::SaveData::UserRankPoint;
using testing::ElementsAre;

namespace {

class Rewards : public ScriptedEvents {
protected:
    /// A fresh table whose game is over.
    AfterGame& Table() {
        // The scene is loaded first and the standings start hidden, as the cards wait for them.
        // Each call replaces `standings`, so RevealStandings() acts on the latest table.
        Load(SceneName::Game);
        roles = {};
        standings = &Mount<scene::Object>();
        standings->SetActive(false);
        return Mount<AfterGame>(roles, *standings);
    }

    void RevealStandings() {
        standings->SetActive(true);
        // Runs slightly past the delay, so that a check does not fall on the very moment of the
        // reveal.
        RunFor(AfterGame::kRevealSeconds + 0.1);
    }

    game::Roles roles;
    scene::Object* standings = nullptr;
};

// Level 2 starts at 8 points and level 20, the highest, at 1140. Points below zero still give
// level 1, and points beyond the top stay at 20.
TEST(LevelTable, PointsGiveLevelsAndProgress) {
    for (const auto& [points, level] : {std::pair{-5, 1}, {7, 1}, {8, 2}, {1139, 19}, {1140, 20}, {5000, 20}}) {
        EXPECT_EQ(MstRankInfo::GetRank(points), level) << points;
    }
    // Level 2 runs from 8 to 26 points, so 17 is (17 - 8) / (26 - 8) = 0.5.
    EXPECT_EQ(MstRankInfo::NeedPointProgerss(17), 0.5f);
    EXPECT_EQ(MstRankInfo::NeedPointProgerss(1140), 1);
    EXPECT_EQ(MstRankInfo::NeedPointString(1140), "最大Lvです");
}

// First place adds 10 points and fourth takes 1. Level 11 starts at 350: going from 350 to 349
// drops a level and plays "Down", while going from 351 to 350 stays on the border and plays
// nothing.
TEST_F(Rewards, TheLevelCountStopsExactlyAtItsTarget) {
    struct Case {
        int before, place, after;
        const char* ending;
        QStringList animations;
    };
    for (const Case& c : {Case{0, 1, 10, "Lv.2 次のLvまで16pt", {"Up"}},
                          {350, 4, 349, "Lv.10 次のLvまで1pt", {"Down"}},
                          {351, 4, 350, "Lv.11 次のLvまで70pt", {}}}) {
        UserRankPoint.Set(c.before);
        auto& dialog = Mount<GetRankPointDialog>();
        QStringList animations;
        QObject::connect(dialog.eventReceiver, &AnimationEventReceiver::animatorChanged, &dialog, [&] {
            // The signal also comes when no animation is playing, and those changes are left out.
            if (dialog.eventReceiver->IsAnimation()) animations << dialog.eventReceiver->Animator();
        });
        dialog.SetInfo(c.place);
        RunFor(5);
        EXPECT_EQ(UserRankPoint(), c.after);
        EXPECT_EQ(dialog.rankText->Text() + " " + dialog.pointText->Text(), c.ending);
        // The comparison is exact, so the gauge has to land on its target and not just near it.
        EXPECT_EQ(dialog.gauge->FillAmount(), MstRankInfo::NeedPointProgerss(c.after));
        EXPECT_EQ(animations, c.animations);
    }
}

// Ticket data is not set here, and without it neither points nor a request may come out of the
// grant.
TEST_F(Rewards, PiecesAndPointsNeedTheTicketData) {
    Table().GrantRewards(1);
    Settle();
    EXPECT_EQ(UserRankPoint(), 0);
    EXPECT_THAT(fake.Sent("GetTicket"), testing::IsEmpty());
}

TEST_F(Rewards, TheBackKeyClosesOneCardAtATimeOnceTheyCanBeSeen) {
    AfterGame& table = Table();
    table.getRankPointDialog->SetInfo(1);
    table.calendarManager->Open();
    // The cards are open but still hidden behind the standings, so Back must not consume the key
    // for something the player can't see.
    EXPECT_FALSE(table.Back());

    RevealStandings();
    EXPECT_TRUE(table.Back());
    EXPECT_FALSE(table.getRankPointDialog->root->IsActive());
    EXPECT_TRUE(table.calendarManager->IsActive());
    EXPECT_TRUE(table.Back());
    EXPECT_FALSE(table.calendarManager->IsActive());
    EXPECT_FALSE(table.Back());
}

// A ticket is worth needPiece pieces. The reply of 1 ticket and 1 piece therefore means 1 * 10 + 1
// = 11 against the 8 held before, a gain of 3. The progress counts up to 11/10 and then falls to
// 1/10, when the ticket dialog opens.
TEST_F(Rewards, PiecesCountUpToATicket) {
    TicketVideoManager::TicketJson() = TicketJson{.ticketPiece = 8, .needPiece = 10};
    fake.Answer("GetTicket", TicketJson{.ticketPiece = 1, .ticket = 1, .needPiece = 10});
    AfterGame& table = Table();
    TicketVideoManager& tickets = *table.ticketVideoManager;
    const scene::Label& progress = *tickets.ticketShowResultDialog->ticketProgressInfo;

    table.GrantRewards(2);
    RunFor(5);
    EXPECT_EQ(GetsureiKaiTicket(), 1) << "it is booked at once";
    EXPECT_EQ(UserRankPoint(), 8);
    EXPECT_EQ(table.getRankPointDialog->rankText->Text(), "") << "and counted only when it can be seen";
    RevealStandings();
    EXPECT_EQ(table.getRankPointDialog->rankText->Text(), "Lv.1");
    EXPECT_EQ(tickets.getTicketPieceTexts->Text(), "チケットの欠片を3個獲得しました！");
    EXPECT_EQ(progress.Text(), "8/10");
    RunFor(0.7);
    EXPECT_EQ(progress.Text(), "11/10");
    RunFor(0.7);
    EXPECT_EQ(progress.Text(), "1/10");
    EXPECT_TRUE(tickets.getTicketDialog->IsActive());
    // The ticket was booked when the reply came, and showing it must not book it a second time.
    EXPECT_EQ(GetsureiKaiTicket(), 1);

    // The gain is measured from the 1 piece left over: 2 * 10 + 4 - 1 = 23. The next call brings 4
    // pieces against 4, and a gain of zero hides the text.
    tickets.OpenGetTicketDialog({.ticketPiece = 4, .ticket = 2, .needPiece = 10});
    EXPECT_EQ(tickets.getTicketPieceTexts->Text(), "チケットの欠片を23個獲得しました！");
    tickets.OpenGetTicketDialog({.ticketPiece = 4, .needPiece = 10});
    EXPECT_FALSE(tickets.getTicketPieceTexts->IsActive());
}

// The prize of 5 turns 8 pieces into 1 ticket and 3 pieces. The next gain must be counted from
// those 3, 7 - 3 = 4, and not from the old 8.
TEST_F(Rewards, ADailyPrizeIsNoPartOfTheNextGain) {
    TicketVideoManager::TicketJson() = TicketJson{.ticketPiece = 8, .needPiece = 10};
    DailyManager::DailyJsonData() = client::DailyJson{.rewardItemId = kPieceReward,
                                                      .rewardItemVolume = 5,
                                                      .rewardRank = 4,
                                                      .ticketJson = {{.ticketPiece = 3, .ticket = 1}}};
    DailyManager::RewardCheck();
    auto& tickets = Mount<TicketVideoManager>();
    tickets.OpenGetTicketDialog({.ticketPiece = 7, .needPiece = 10});
    EXPECT_EQ(tickets.getTicketPieceTexts->Text(), "チケットの欠片を4個獲得しました！");
}

TEST_F(Rewards, AResultThatWasNotAcceptedSaysSo) {
    for (const bool accepted : {false, true}) {
        if (accepted) fake.Answer<client::OneKyokuRankJson>("SetGetsureiKaiRank");
        if (accepted) fake.Answer("SetDailyRank");
        // Both methods have the same signature, so one loop can call either through a member
        // pointer. Each call gets a fresh table, so that an error dialog from the last one can't
        // be mistaken for a new one.
        for (const auto post : {&AfterGame::SetGetsureiKaiRank, &AfterGame::SetDailyRank}) {
            AfterGame& table = Table();
            (table.*post)({.rank = 1});
            RevealStandings();
            EXPECT_EQ(table.resultErrorDialog->IsLive(), !accepted);
        }
    }
}

TEST_F(Rewards, ALateTicketIsCreditedWithoutScreenOrTicketData) {
    TicketVideoManager::TicketJson() = TicketJson{.ticketPiece = 8, .needPiece = 10};
    fake.Answer("GetTicket", TicketJson{.ticketPiece = 1, .ticket = 1, .needPiece = 10});
    // The icon has to be switched on for the game scene, as opening it is what clears the ticket
    // data below.
    client::Remote().VideoIcon_Game = true;
    AfterGame& table = Table();
    table.GrantRewards(1);
    table.ticketVideoManager->OpenVideoIcon();
    ASSERT_FALSE(TicketVideoManager::TicketJson());
    // The scene changes without a Settle in between, so the reply has to be credited from its own
    // contents, with the table and the earlier ticket data gone.
    Load(SceneName::Title);
    EXPECT_EQ(GetsureiKaiTicket(), 1);
}

// First place is worth 10 points. They don't depend on the piece request, so its failure must not
// take them back.
TEST_F(Rewards, AFailedPieceRequestSaysSoAndKeepsTheLevelPoints) {
    TicketVideoManager::TicketJson() = TicketJson{.needPiece = 10};
    AfterGame& table = Table();
    table.GrantRewards(1);
    Settle();
    EXPECT_TRUE(table.ticketVideoManager->failureDialog->IsActive());
    EXPECT_EQ(UserRankPoint(), 10);
}

TEST_F(Rewards, TheVideoIconCountsDownAndThenMakesItsOffer) {
    fake.Answer(
        "GetMstTicket",
        TicketJson{.restTime = 3, .mstVideoTicketDto = client::ToRows<client::MstVideoTicketDto>({{5, 0}, {2, 30}})});
    // There are two switches, one for each scene. With the one for the title still off, not even
    // the request is sent.
    auto& video = Mount<TicketVideoManager>();
    video.OpenVideoIcon();
    EXPECT_THAT(fake.Sent("GetMstTicket"), testing::IsEmpty()) << "the remote settings have not switched it on";

    client::Remote().VideoIcon_Title = true;
    video.OpenVideoIcon();
    Settle();
    video.movieParents->Click();
    EXPECT_EQ(video.ticketTimeTexts->Text(), "00:00:02");
    EXPECT_FALSE(video.ticketShowStartDialog->IsActive());
    // After two more seconds the countdown label is still on, but a click already opens the offer.
    // Its 2 pieces come from the second row of the reply.
    RunFor(2);
    video.movieParents->Click();
    EXPECT_TRUE(video.ticketTimeTexts->IsActive() && video.ticketShowStartDialog->IsActive()) << "the last half second";
    EXPECT_EQ(video.messageText->Text(), "動画を再生することでチケットの欠片2個を\n獲得することができます。");
}

// The visits are given as hours since the last visit. 23 hours are too few, and 2 more make 25.
// Day 3 is worth 0 tickets, so no dialog opens, but the day is used up. Day 7 adds 3 to make 8,
// and after it nothing more comes.
TEST_F(Rewards, TheLoginBonusComesEveryTwentyFourHoursForSevenDays) {
    client::Remote() = {.ShowFlg = true,
                        .loginBonusActive = true,
                        .mstLoginBonus = {{1, 1}, {2, 1}, {3, 0}, {4, 1}, {5, 1}, {6, 1}, {7, 3}}};
    const auto visitAfter = [&](int hours) {
        device.virtualClock->SetNow(platform::Now().addSecs(hours * 3600));
        // A new manager is mounted for each visit, so what it knows of earlier ones comes from the
        // saved values.
        auto& bonus = Mount<LoginBonusManager>();
        Step();
        return bonus.dialog->IsActive() ? bonus.haveTicketText->Text() : "-";
    };
    QStringList held;
    for (const int hours : {0, 23, 2, 24, 24, 24, 24, 24, 24}) held << visitAfter(hours);
    EXPECT_EQ(held.join(' '), "1 - 2 - 3 4 5 8 -");

    store::SaveData::LoginBonusProgress.Set(1);
    device.prefs.SetString("LoginBonusDateSave", "no date");
    EXPECT_EQ(visitAfter(0), "9") << "a stored time that can't be read never locks the bonus";
}

// Here the hours are counted from `start`, so the list can jump back and forth. After the grant at
// hour 24, hour 26 is too early and hour 48 is due again. Moving the clock back and then on by a
// day must not earn anything.
TEST_F(Rewards, OneLoginBonusADayWhateverTheClockDid) {
    client::Remote() = {.ShowFlg = true,
                        .loginBonusActive = true,
                        .mstLoginBonus = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}};
    const QDateTime start(QDate(2026, 3, 8), QTime(12, 0));
    const auto visitAt = [&](qint64 hours) {
        device.virtualClock->SetNow(start.addSecs(hours * 3600));
        auto& bonus = Mount<LoginBonusManager>();
        Step();
        return bonus.dialog->IsActive() ? bonus.haveTicketText->Text() : "-";
    };
    // Set back 30 days, forward by one, and back to the day; then the same with a year.
    QStringList held;
    for (const qint64 hours : {0, -30 * 24, -29 * 24, 0, 24, -365 * 24 + 24, -364 * 24 + 24, 26, 48}) {
        held << visitAt(hours);
    }
    EXPECT_EQ(held.join(' '), "1 - - - 2 - - - 3");
    // The date is saved in UTC, which keeps its meaning when the time zone changes.
    EXPECT_EQ(device.prefs.GetString("LoginBonusDateSave"), start.addDays(2).toUTC().toString(Qt::ISODate));

    // A grant that a clock set ahead made holds until the clock has passed it.
    held.clear();
    for (const qint64 hours : {400 * 24, 72, 401 * 24}) held << visitAt(hours);
    EXPECT_EQ(held.join(' '), "4 - 5");

    // On a day that is longer by the hour that summer time gives back, 24 hours later is still the same day.
    const InTimeZone newYork("America/New_York");
    store::SaveData::SetLoginBonusDate(QDateTime(QDate(2026, 11, 1), QTime(0, 30)));
    device.virtualClock->SetNow(QDateTime(QDate(2026, 11, 1), QTime(0, 30)));
    held.clear();
    // 24 hours after 0:30 it is 23:30 on the same date, so there is no bonus. One hour later the
    // date has changed as well. A grant needs both.
    for (const qint64 hours : {24, 25}) {
        device.virtualClock->SetNow(store::SaveData::LoginBonusDate()->addSecs(hours * 3600));
        auto& bonus = Mount<LoginBonusManager>();
        Step();
        held << (bonus.dialog->IsActive() ? bonus.haveTicketText->Text() : "-");
    }
    EXPECT_EQ(held.join(' '), "- 6");
}

TEST_F(Rewards, ALoginBonusGrantedInOneZoneComesInAnother) {
    client::Remote() = {.ShowFlg = true,
                        .loginBonusActive = true,
                        .mstLoginBonus = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}};
    // emplace destroys the zone it holds before it builds the next, so zones follow one another
    // and don't nest.
    std::optional<InTimeZone> zone;
    const auto visitOn = [&](QDate day) {
        // The time is local, so the same call means another moment after the zone has changed.
        device.virtualClock->SetNow(QDateTime(day, QTime(9, 0)));
        auto& bonus = Mount<LoginBonusManager>();
        Step();
        return bonus.dialog->IsActive() ? bonus.haveTicketText->Text() : "-";
    };
    // As an earlier version stored it in Tokyo, at a time that New York's clocks skip.
    zone.emplace("Asia/Tokyo");
    device.prefs.SetString("LoginBonusDateSave", "2026/03/08 2:30:01");
    zone.emplace("America/New_York");
    QStringList held;
    for (const QDate day : {QDate(2026, 12, 29), QDate(2026, 12, 31), QDate(2027, 2, 1)}) held << visitOn(day);
    EXPECT_EQ(held.join(' '), "1 2 3");

    // Granted in New York in the morning, it is already the next day in Tokyo, but not 24 hours later.
    zone.emplace("Asia/Tokyo");
    // The last grant, at 9:00 in New York, was 23:00 in Tokyo, and 8:00 the next morning is just 9
    // hours later. The visit a day after that is 34 hours later and counts.
    device.virtualClock->SetNow(QDateTime(QDate(2027, 2, 2), QTime(8, 0)));
    auto& bonus = Mount<LoginBonusManager>();
    Step();
    EXPECT_FALSE(bonus.dialog->IsActive());
    EXPECT_EQ(visitOn(QDate(2027, 2, 3)), "4");
}

// Cells before the first day hold 0, but the last week is not filled up. March 2025 starts on a
// Saturday, and February 2026 starts on a Sunday and fills exactly four weeks.
TEST(MonthLayout, WeeksStartOnSunday) {
    const auto march = CalenderMakerCore::GetMonthCalender(2025, 3);
    EXPECT_THAT(march.front(), ElementsAre(0, 0, 0, 0, 0, 0, 1));
    EXPECT_THAT(march.back(), ElementsAre(30, 31));
    EXPECT_EQ(CalenderMakerCore::GetMonthCalender(2026, 2).size(), 4);
}

// The positions 1, 2 and 3 stand for the normal, tournament and daily games, and 0 means that no
// calendar came up. A game in Play mode earns no stamp, nor does a second game of the same kind on
// one day.
TEST_F(Rewards, EachKindOfGameStampsTheDayOnce) {
    using game::MahjongManager;
    const auto stampAfter = [&](void (*initialize)()) {
        initialize();
        AfterGame& table = Table();
        table.GameFinished({});
        standings->SetActive(true);
        EXPECT_FALSE(table.calendarManager->IsLive()) << "the standings come first";
        RevealStandings();
        // The 10th of April 2025 is in the twelfth cell.
        return table.calendarManager->IsLive() ? table.calendarManager->nodeList->At(11)->StampPosition() : 0;
    };
    game::ReproductionManager::SetMode(game::ReproductionManageType::Play);
    EXPECT_EQ(stampAfter(MahjongManager::Initialize), 0);
    game::ReproductionManager::SetMode(game::ReproductionManageType::Record);
    EXPECT_EQ(stampAfter(MahjongManager::Initialize), 1);
    EXPECT_EQ(stampAfter(MahjongManager::Initialize), 0);
    EXPECT_EQ(stampAfter(MahjongManager::InitializeGetsureiKai), 2);
    // The three flags follow the same order, and the daily game has not been played yet.
    EXPECT_EQ(device.prefs.GetString("CDS2025/04/10 0:00:00"), "1|1|0");
    EXPECT_EQ(stampAfter(MahjongManager::InitializeDailyMode), 3);
    // A saved text with two flags instead of three counts as no stamps at all.
    EXPECT_EQ(CalendarData("1|1", {}).ClearCount(), 0);
}

TEST_F(Rewards, TheCalendarEndsAtMay2018) {
    auto& calendar = Mount<CalendarManager>();
    // The day of the month matters at the limit: a month back from 1 June is refused, while from 2
    // June it reaches May. In both cases there is no further step back, so the left button is off.
    for (const auto& [day, month] : {std::pair{1, "6月"}, {2, "5月"}}) {
        device.virtualClock->SetNow({{2018, 6, day}, {12, 0}});
        calendar.Open();
        calendar.ChengeMonth(-1);
        EXPECT_EQ(calendar.monthText->Text(), month);
        EXPECT_FALSE(calendar.leftButton->IsActive());
    }
}

}  // namespace
