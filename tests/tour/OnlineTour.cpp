/*
 * Plays the online parts of the game through their screens, in landscape and in portrait: the
 * monthly tournament, the daily hand, tickets, videos and the login bonus. Where a test needs
 * other players, it first puts their results on the server through Rival; then it opens scenes,
 * taps, and compares texts, stored tickets and pictures. Time and network are the device's virtual
 * ones, so a day passes by setting the clock and a failure is made by switching virtualHttp off.
 * Launching and collecting the login bonus come before each test body, and the ticket counts
 * asserted later include that bonus.
 */
#include "app/screens/GameScreen.h"
#include "online/daily/DailyManager.h"
#include "online/tournament/GetsureiKaiManager.h"
#include "round/script/HandScript.h"
#include "shell/title/TitleManager.h"
#include "store/saved/SaveData.h"
#include "support/online/Rival.h"
#include "table/controls/TableMenu.h"
#include "tour/driver/Tour.h"

namespace {

using namespace online;
using scene::SceneName;
using store::SaveData::GetsureiKaiTicket;

// The order matters, as points and numbers of games are worked out from the index. A very long
// name, an empty one and one with markup are among them, so that the pictures show how the
// rankings draw such names.
const QStringList kRivals = {
    "東風ひがし", "とてもながいなまえのひと", "",   "<b>Taro</b>",  "リーチ一発", "みるこ", "雀のお宿",
    "nanashi",    "七対子だいすき",           "南", "はじめました", "ドラ3"};

// The steps that the tests share. Ask and Visit run some time after acting, because answers of the
// server arrive only while the app runs; a bare Tap is for what needs no answer.
class OnlineTour : public Tour {
protected:
    // The bonus dialog lies over the title and has to go before a test can tap there. Collecting
    // it also gives the one ticket from which the later counts start.
    void SetUp() override {
        store::SaveData::AppRateFlg.Set(1);  // keeps the review question off the title
        Launch();
        RunFor(1);
        CollectBonus();
    }

    shell::TitleManager& Title() { return Find<shell::TitleManager>(); }
    AfterGame& AtTable() { return Find<AfterGame>(); }

    /// Taps, and gives the server time to answer.
    void Ask(const Target& target) {
        Tap(target);
        RunFor(0.7);
    }
    // The half second lets the scene finish the loading that it starts on opening.
    void Visit(SceneName name) {
        Open(name);
        RunFor(0.5);
    }
    // Only moves the clock and runs no frames, so a test opens a scene afterwards to see what the
    // new time brings. PassHours(13) moves it by 46800 seconds.
    void PassHours(int hours) { device.virtualClock->SetNow(platform::Now().addSecs(hours * 3600)); }
    void TakeAName() {
        // The save data gets the name in the callback, once the answer has come, and whatever the
        // answer's flag says.
        NameChangeDialog::ChengeUserNameCall("みるてお", [](bool) { store::SaveData::UserName.Set("みるてお"); });
    }
    void CollectBonus() {
        if (Title().loginBonusManager->dialog->IsActive()) Ask(Title().loginBonusManager->dialog->closeButton);
    }

    /// With the server down, the tap must lead to this error, which is then closed.
    void ExpectError(const Target& target, scene::Dialog* error, const QString& picture) {
        // The network is off just for the tap and its answer. It is back before the dialog is
        // closed, so that whatever follows the closing can reach the server, and the same button
        // can be tapped again at once.
        device.virtualHttp->online = false;
        Ask(target);
        device.virtualHttp->online = true;
        Shot(picture);
        // The notice of a running request must not stay behind when the request fails.
        EXPECT_FALSE(IsShown("通信中…"));
        Ask(error->closeButton);
        EXPECT_FALSE(error->IsActive());
    }

    /// Skips to the last hand of the game that has just begun, wins it and goes on to the cards over the standings.
    void WinTheGame() {
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_EQ(ActiveScene(), SceneName::Game);
        game::GameState& state = game::MahjongManager::State();
        // This has to be a copy: state refers to the live game, which staging a hand overwrites.
        // The two modes are written back from it, since the cards after the game depend on them.
        const game::GameState entered = state;
        // The hand holds two 1z and two 2z beside three runs, so another player's 1z completes it.
        // As kyoku 4 is the last hand and the player already leads, the win ends the game in first
        // place.
        const game::HandScript lastHand{.hands = {"123m456p789s1122z"},
                                        .moves = "+1z - ron",
                                        .userFan = rules::Fan::Nan,
                                        .kyoku = 4,
                                        .points = {40000, 24000, 22000, 22000}};
        // The daily game is a single hand, won here by the player's own draw. That is why the
        // button awaited below is TsumoAgari and not Ron.
        const game::HandScript dailyHand{.hands = {"123m456p789s1122z"}, .moves = "+1z tsumo"};
        game::MahjongManager::InitializeStagedHand((entered.DailyGameMode ? dailyHand : lastHand).ToRecord());
        state.GetsureiKaiMode = entered.GetsureiKaiMode;
        state.DailyGameMode = entered.DailyGameMode;
        // The scene is opened a second time so that it starts from the staged hand.
        Open(SceneName::Game);

        auto& screen = Find<app::GameScreen>();
        using enum rules::NakiType;
        scene::Button& win = screen.User()->nakiButton->Of(entered.DailyGameMode ? TsumoAgari : Ron);
        Await([&] { return win.IsLive(); });
        Ask(&win);
        const table::HandEndFlow& end = *screen.dialogs->handEnd;
        // How many pages lie between the win and the standings is left open: the loop taps on
        // until the standings are there, waiting each time for the button to take taps again.
        while (!end.seisanDialog->IsActive()) {
            Await([&] { return end.nextButton->IsLive(); });
            RunFor(2);
            Tap(end.nextButton);
        }
        Shot("standings-before-cards", 1.2);
        Await([&] { return AtTable().overStandings->IsActive(); });
    }
};

// With the empty prefix and these names a test is called, for example,
// OnlineTour.AVideoOnTheTitle/portrait.
INSTANTIATE_TEST_SUITE_P(, OnlineTour, testing::Values(Qt::LandscapeOrientation, Qt::PortraitOrientation),
                         [](const auto& run) {
                             return run.param == Qt::PortraitOrientation ? "portrait" : "landscape";
                         });

// Follows the rankings from a failed load through renaming, filters and a profile to the next
// month, in which the same event is a past one.
TEST_P(OnlineTour, TheTournamentsRankings) {
    for (int index = 0; index < kRivals.size(); ++index) {
        Rival rival(*this, kRivals[index]);
        // A rival plays 1 + index % 7 games, each for the same points. 雀のお宿 has index 6, so it
        // plays 7 games at 18300 + 1700 * 6 = 28500 points, which is the 199500 expected in its
        // profile. The indices 4, 5, 6 and 11 reach the five games that the qualified list asks
        // for.
        for (int game = 0; game <= index % 7; ++game)
            rival.PlayTournament(1 + (index + game * game) % 4, 18300 + 1700 * index);
    }
    Visit(SceneName::GetsureiKai);
    auto& screen = Find<GetsureiKaiManager>();
    RankingManager& ranking = *screen.rankingManager;
    Shot("help");
    Ask(screen.helpDialog->closeButton);
    Shot("home");

    ExpectError(screen.rankingButton, ranking.rankingLoadFailureDialog, "ranking-error");
    Ask("すべて");
    // U+202E is the right-to-left override, which would turn round the text after it. The name
    // with it is refused, and the same name without it is accepted.
    Type("nameField", "みる\u202eてお");
    Ask(ranking.nameChange->okButton);
    Shot("rename-unfit");
    Ask(ranking.nameChange->unfitNameDialog->closeButton);
    Type("nameField", "みるてお");
    Shot("rename");
    ExpectError(ranking.nameChange->okButton, ranking.nameChange->nameChengeFailureDialog, "rename-error");
    // After the failure the same button sends the name again, without typing it anew.
    Ask(ranking.nameChange->okButton);
    Shot("renamed");
    Ask(ranking.nameChange->nameChengeSuccessDialog->closeButton);
    EXPECT_TRUE(IsShown("みるてお"));
    Shot("ranking");

    Ask("総合得点");
    Ask("規定数5回以上");
    Shot("ranking-qualified");
    ExpectError("雀のお宿", ranking.profileLoadFailureDialog, "profile-error");
    Ask("雀のお宿");
    EXPECT_TRUE(IsShown("199500点"));
    Shot("profile");
    Ask(ranking.userProfileDialog->closeButton);
    Ask("前回");
    EXPECT_TRUE(IsShown("前回の月例会はまだありません"));
    const QString countdown = ranking.isNowButtonFilter->Text();
    EXPECT_TRUE(IsShown(countdown));
    // The words for the time left must stand in the countdown once, not twice.
    EXPECT_EQ(countdown.count("あと"), 1) << countdown.toStdString();
    Shot("previous-none");
    Ask("歴代");
    EXPECT_TRUE(IsShown("過去の月例会はまだありません"));
    PressBack();

    // The first day of the current month: on the 15th, addDays(1 - 15) goes back 14 days. Adding a
    // month to a first day cannot run into a shorter month.
    const QDate month = platform::Now().date().addDays(1 - platform::Now().date().day());
    device.virtualClock->SetNow({month.addMonths(1), {9, 0}});
    Visit(SceneName::GetsureiKai);
    // The managers are looked up again, because the scene has been opened anew since the
    // references above were taken.
    RankingManager& next = *Find<GetsureiKaiManager>().rankingManager;
    Ask(Find<GetsureiKaiManager>().rankingButton);
    EXPECT_TRUE(IsShown("ランキングはまだありません"));
    Shot("ranking-empty");
    Ask("歴代");
    Shot("past-events");
    const QString first = QString("第1回 %1年%2月").arg(month.year()).arg(month.month());
    Ask(first);
    EXPECT_TRUE(IsShown("雀のお宿") && IsShown(first));
    Shot("ranking-past");

    // The first Back closes only the rankings, and the second leaves the scene for the title.
    PressBack();
    EXPECT_FALSE(next.IsActive());
    PressBack();
    FinishSceneChange();
    EXPECT_EQ(ActiveScene(), SceneName::Title);
}

TEST_P(OnlineTour, ATournamentGameAndThenTickets) {
    Rival(*this, "みるこ").PlayTournament(4, 9000);
    TakeAName();
    // With this flag set, the test can go straight to the play button instead of closing the help
    // first.
    device.prefs.SetInt("HelpFlag", 1);
    // Looks the manager up at each use, since the scene is opened several times. Without the auto&
    // the lambda would return a copy.
    const auto screen = [&]() -> auto& {
        return Find<GetsureiKaiManager>();
    };

    Visit(SceneName::GetsureiKai);
    Ask(screen().playButton);
    WinTheGame();
    Shot("tournament-statistics");
    EXPECT_TRUE(IsShown("1.000位") && IsShown("2.500位"));
    Ask(AtTable().getsureiKaiStatisticsManager->closeButton);
    Shot("calendar-stamped", 1.5);
    Ask(AtTable().calendarManager->getsureiKaiButton);
    Ask(screen().rankingButton);
    EXPECT_EQ(screen().rankingManager->userInfo->rank->Text(), "1st");

    // Together with the game won above these make three entries, after which the scene offers to
    // play with a ticket.
    for (int game = 0; game < 2; ++game) {
        Visit(SceneName::GetsureiKai);
        Ask(screen().playButton);
    }
    Visit(SceneName::GetsureiKai);
    ExpectError("チケットで対局", screen().playErrorDialog, "entry-error");
    // An entry that fails must not cost the ticket; only the successful one below brings the count
    // to 0.
    EXPECT_EQ(GetsureiKaiTicket(), 1);
    Ask("チケットで対局");
    EXPECT_EQ(ActiveScene(), SceneName::Game);
    EXPECT_EQ(GetsureiKaiTicket(), 0);

    Visit(SceneName::Record);
    Tap("月例会");
    Tap("月例会戦績1");
    EXPECT_TRUE(IsShown("第1回"));
    EXPECT_FALSE(IsShown("第2回"));
    Shot("first-tournament", 1.5);

    Visit(SceneName::GetsureiKai);
    Shot("no-ticket");
    device.virtualHttp->online = false;
    Visit(SceneName::GetsureiKai);
    EXPECT_TRUE(IsShown(screen().startLoadErrorDialog->closeButton));
    Shot("load-error");
}

TEST_P(OnlineTour, TheDailyHandAndItsPrize) {
    std::vector<Rival> rivals;
    for (const QString& name : kRivals) rivals.emplace_back(*this, name);
    for (int day = 0; day < 7; ++day) {
        PassHours(24);
        // Rivals 0 and 1 miss some days: day 1 starts at index 1, day 2 at index 2, day 3 at 0
        // again. Points run from 1500 to 12000, as the remainder is at most 7. On the last day, 6,
        // the whole list plays, and the player joins on that same day.
        for (int index = day % 3; index < kRivals.size(); ++index)
            rivals[index].PlayDaily(1500 * (1 + (index * 5 + day) % 8));
    }
    TakeAName();
    Visit(SceneName::Ikkyokusen);
    const auto screen = [&]() -> auto& {
        return Find<DailyManager>();
    };
    Shot("help");
    Ask(screen().helpDialog->closeButton);
    Shot("home");
    ExpectError(screen().playButton, screen().playErrorDialog, "entry-error");
    Ask(screen().playButton);
    WinTheGame();
    Ask(AtTable().calendarManager->closeButton);
    Ask("一局戦へ戻る");

    Ask(screen().rankingButton);
    // This is above the 12000 that a rival can reach, so the player is first and gets the first
    // prize a day later.
    EXPECT_EQ(screen().rankingManager->userInfo->GetPoint(), "48000");
    Shot("ranking");
    Ask("とてもながいなまえのひと");
    Shot("profile");
    Ask("週間順位");
    Shot("week");

    PassHours(24);
    Visit(SceneName::Ikkyokusen);
    Shot("prize", 1);
    Ask("受け取る");
    // Opening the scene again must not offer the prize a second time.
    Visit(SceneName::Ikkyokusen);
    EXPECT_FALSE(IsShown("受け取る"));
    EXPECT_EQ(GetsureiKaiTicket(), 1 + 2) << "the login bonus, and the first prize once";
}

TEST_P(OnlineTour, AResultThatCannotBeSent) {
    device.prefs.SetInt("HelpFlag", 1);
    Visit(SceneName::GetsureiKai);
    Ask(Find<GetsureiKaiManager>().playButton);
    // Entering needs the server, so the network goes off only after the game has begun. It is then
    // the sending of the result that fails.
    device.virtualHttp->online = false;
    WinTheGame();
    Shot("result-error");
    Ask(AtTable().resultErrorDialog->closeButton);
    EXPECT_TRUE(IsShown(AtTable().calendarManager->closeButton));
    // Back must be used up by the calendar and not open the table's menu behind it as well.
    PressBack();
    RunFor(0.1);
    EXPECT_FALSE(AtTable().calendarManager->IsActive());
    EXPECT_FALSE(Find<table::TableMenu>().card->IsActive());
}

TEST_P(OnlineTour, PiecesAndALevelAfterANormalGame) {
    ASSERT_TRUE(TicketVideoManager::TicketJson()) << "the very first game must earn something too";
    // These calls lay up pieces beforehand. They are worth 8, which with the 4 of this game makes
    // 12: one ticket of ten pieces and 2 over. The video's 2 pieces then lead to the 4/10 expected
    // below.
    for (int game = 0; game < 2; ++game) TicketVideoManager::GetTicket(1, false, [](const auto&) {});
    RunFor(0.2);
    Visit(SceneName::Title);
    Ask(Title().playButton);
    WinTheGame();
    Shot("rewards", 1.38);
    EXPECT_TRUE(IsShown("チケットの欠片を4個獲得しました！"));
    Shot("new-ticket", 1.5);
    Ask(AtTable().ticketVideoManager->getTicketDialog->closeButton);
    EXPECT_TRUE(IsShown("Lv.2"));
    EXPECT_EQ(GetsureiKaiTicket(), 2);

    TicketVideoManager& video = *AtTable().ticketVideoManager;
    Ask(video.movieParents);
    Await([&] { return video.showButton->Interactable(); });
    Shot("video-offer");
    Ask(video.showButton);
    Await([&] { return !video.movieShowedOff->IsActive(); });
    Shot("rewards-after-video", 2);
    EXPECT_TRUE(IsShown("4/10"));
    Ask(AtTable().rewardsCloseButton);
    Ask(AtTable().calendarManager->normalGameButton);
    // A fresh game has begun, as the table is no longer in the state of a finished one.
    EXPECT_FALSE(Find<game::MahjongManager>().shukyoku);

    Visit(SceneName::Title);
    Shot("video-wait");
    EXPECT_FALSE(Title().ticketVideoManager->movieAttention->IsActive());
}

TEST_P(OnlineTour, AVideoOnTheTitle) {
    TicketVideoManager& video = *Title().ticketVideoManager;
    for (const bool online : {false, true}) {
        Ask(video.movieParents);
        Await([&] { return video.showButton->Interactable(); });
        Ask(video.showButton);
        // The network changes only after the video has been started, so what fails is the
        // crediting of the pieces and not the offer.
        device.virtualHttp->online = online;
        scene::Dialog* outcome = online ? video.ticketShowResultDialog : video.failureDialog;
        Await([&] { return outcome->IsActive(); });
        device.virtualHttp->online = true;
        Shot(online ? "pieces" : "pieces-error", 2);
        // The failed round must credit nothing: the second one ends at 2/10, not 4/10.
        EXPECT_EQ(IsShown("2/10"), online);
        Ask(outcome->closeButton);
    }
}

TEST_P(OnlineTour, APrizeOnTheTitleCompletesATicket) {
    for (const int points : {12000, 8000, 3900}) Rival(*this, "").PlayDaily(points);
    for (int game = 0; game < 2; ++game) TicketVideoManager::GetTicket(1, false, [](const auto&) {});
    // The result is sent from the callback of the first call, so it goes out only after the entry
    // is answered. The place comes from the points, not from the rank passed in: 1500 is below
    // 12000, 8000 and 3900, hence the fourth place expected below.
    DailyManager::SetDailyRank({}, true, [](bool) { DailyManager::SetDailyRank({.rank = 1, .tensu = 1500}, false); });
    RunFor(0.5);
    // Thirteen hours bring the prize but no new login bonus, which is not there even after 23. The
    // second ticket therefore comes from the prize's pieces.
    PassHours(13);
    Visit(SceneName::Title);
    EXPECT_TRUE(IsShown("一局戦で4位に入賞した報酬です。"));
    Ask("受け取る");
    Shot("prize-ticket", 1);
    EXPECT_TRUE(IsShown(Title().dailyRewardManager->ticketShowDialog->closeButton));
    EXPECT_EQ(GetsureiKaiTicket(), 2);
}

TEST_P(OnlineTour, TheBonusAndTheCalendarOnTheTitle) {
    PassHours(23);
    Visit(SceneName::Title);
    EXPECT_FALSE(IsShown("ログインボーナス"));
    // Now 25 hours have passed since the bonus was collected, and the next one is due.
    PassHours(2);
    Visit(SceneName::Title);
    Shot("login-bonus", 1);
    Ask("受け取る");
    EXPECT_EQ(GetsureiKaiTicket(), 2);

    // Only the first pair names its type; the braced ones after it take that type.
    for (const auto& [day, flags] : {std::pair{2, "1|0|0"}, {3, "1|1|1"}, {6, "0|1|1"}, {10, "1|1|1"}, {11, "1|0|0"}}) {
        CalendarData::SetCalendarData({flags, QDate(2025, 4, day)});
    }
    Ask(Title().calendarButton);
    Shot("calendar");
    Ask("previousPage");
    EXPECT_TRUE(IsShown("2025年 3月"));
}

}  // namespace
