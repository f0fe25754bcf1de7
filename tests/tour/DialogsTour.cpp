/*
 * Plays scripted hands to their end and walks through the dialogs that follow: announcements, win
 * cards, draws, point changes and standings. A test replays a script, waits for a state of the
 * table, lets the fixture finish the hand live, then taps onwards as a player would. Some scripts
 * add house rules or points to reach a rarer dialog. The suite runs once in landscape and once in
 * portrait.
 */
#include "client/remote/RemoteSettings.h"
#include "online/AfterGame.h"
#include "support/app/AtTheTable.h"
#include "support/app/TableStories.h"
#include "support/table/FinishedHands.h"
#include "tour/driver/Tour.h"

namespace {

using game::MahjongManager;
using rules::SettingType;

/// Long enough for every flourish to end.
constexpr double kSettled = 3;

class DialogsTour : public AtTheTable<Tour> {
protected:
    void SetUp() override { Launch(); }

    table::TableDialogs& Dialogs() { return Find<table::TableDialogs>(); }
    table::HandEndFlow& Flow() { return *Dialogs().handEnd; }

    void Replay(const game::HandScript& script) {
        stories::StageReplay(script);
        Open(scene::SceneName::Game);
    }
    // Waits for a word on the table that is both showing and of the wanted kind. Riichi is not
    // decisive, while a win or an abortive draw is.
    void AwaitWord(bool decisive) {
        const table::TextEffect& effect = *Dialogs().textEffect;
        Await([&] { return effect.animationEffect->IsActive() && effect.Decisive() == decisive; });
    }
    /// Lets the replay make the user's moves, and goes live just before the hand is settled.
    void Finish() {
        // A hand is about to be settled either when it is ending or when the wall has run out with
        // a player still to act. The second case covers the drawn hand.
        Await([&] { return Table().IsEnding() || (Table().CurrentPlayer() && Table().GetYamaHai().empty()); });
        // The mode changes before the header is updated and before the wait for the end of the
        // hand.
        game::ReproductionManager::SetMode(game::ReproductionManageType::Record);
        Table().HeaderToolsUpdate();
        Await([&] { return Table().kyokuEnd; });
        RunFor(0.3);
    }
    void Play(const game::HandScript& script) {
        Replay(script);
        Finish();
    }
    /// Also puts away the rewards and the calendar, which would come over them.
    void OpenStandings() {
        // Needs the dialog with this button to be up, so callers first tap past the result and
        // give the next one time to appear.
        Tap("最終結果へ");
        RunFor(0.5);
        Find<online::AfterGame>().rewardsCloseButton->Click();
        Find<online::AfterGame>().calendarManager->SetActive(false);
        Find<online::AfterGame>().resultErrorDialog->SetActive(false);  // a staged event game has no entry
    }
};

// The suite has no prefix, so the orientation is what tells the two runs apart.
INSTANTIATE_TEST_SUITE_P(, DialogsTour, testing::Values(Qt::LandscapeOrientation, Qt::PortraitOrientation),
                         [](const auto& run) {
                             return run.param == Qt::PortraitOrientation ? "portrait" : "landscape";
                         });

TEST_P(DialogsTour, FromTheOpeningThroughALongWinToTheNextHand) {
    client::Remote().defectReportButtonActive = true;
    Replay(FinishedHands::LongWin());
    Shot("hand-opening", 0);
    AwaitWord(false);
    Shot("announce-riichi", 0.3);
    AwaitWord(true);
    Shot("announce-tsumo");
    // The word is shot first, because finishing runs on past it to the settled hand.
    Finish();
    // However long the list of yaku, the points have counted up within about a second of the card.
    Await([&] { return Flow().WinResult() && Flow().WinResult()->IsLive(); });
    RunFor(1.05);
    EXPECT_EQ(Item("winPoints").property("text").toString(), "48000点");
    Shot("win-long", kSettled);
    // A whole blank row parts the sticks from the yaku, in one column as in two.
    const auto middle = [&](const char* row) {
        const QQuickItem& label = Item(row);
        return label.mapToScene(label.boundingRect().center()).y();
    };
    // These two yaku stand in neighbouring rows, so their distance is one step. With a step of 40
    // the sticks must lie 80 below the last yaku, give or take 1.
    const double yakuStep = middle("ドラ5") - middle("平和");
    EXPECT_NEAR(middle("リー棒 2本") - middle("ドラ5"), 2 * yakuStep, 1) << "a row is " << yakuStep;

    Tap("卓を見る");
    Shot("win-table");
    Turn();
    Tap("結果に戻る");
    Turn();
    Tap("次へ");
    Shot("point-change", 1.5);
    Tap("不具合報告");
    Shot("defect-report");
    Tap("やめる");
    Tap("次の局へ");
    FinishSceneChange();
    // kyokuEnd being false again shows that a new hand is running, not the settled one.
    EXPECT_FALSE(Table().kyokuEnd);
    EXPECT_EQ(MahjongManager::State().Honba, 3);
}

/// The places of the tiles of one kind in a row of tiles, left to right: "|" for a tile upright, "-" for one lying
/// sideways, the tiles of one place from the top down.
std::string PlacesOf(const QQuickItem& row, const QString& sprite) {
    // Keyed by the rounded x of the centre, so stacked tiles share an entry and the map yields the
    // places from left to right.
    std::map<int, std::vector<std::pair<qreal, bool>>> places;
    std::function<void(const QQuickItem&)> visit = [&](const QQuickItem& item) {
        for (const QQuickItem* child : item.childItems()) {
            // A hidden item is skipped together with everything inside it.
            if (!child->isVisible()) continue;
            // A match is not searched further; other items are. Two sideways tiles at x 30 and
            // upright ones at 50 and 70 give "-- | |".
            if (child->property("source").toString().endsWith(sprite)) {
                const QPointF centre = child->mapToScene(child->boundingRect().center());
                places[qRound(centre.x())].emplace_back(centre.y(), child->property("sideways").toBool());
            } else {
                visit(*child);
            }
        }
    };
    visit(row);
    std::string text;
    for (auto& [x, tiles] : places) {
        // Pairs sort by height first, which puts the upper tile of a stack in front.
        std::ranges::sort(tiles);
        text += text.empty() ? "" : " ";
        for (const auto& [y, sideways] : tiles) text += sideways ? '-' : '|';
    }
    return text;
}

TEST_P(DialogsTour, AWinWithMeldsAndItsFu) {
    Play(FinishedHands::MeldedWin());
    Shot("win-melds", kSettled);
    // The added kan takes three places, the added tile lying on the called one.
    EXPECT_EQ(PlacesOf(Item("winningHand"), "Pinzu/2.svg"), "-- | |");
    Tap("符詳細");
    Shot("win-fu");
    EXPECT_TRUE(IsShown("翻詳細"));
    // The list of fu draws the meld anew and must stack the added tile just as the winning hand
    // does.
    EXPECT_EQ(PlacesOf(Item("fuTiles3"), "Pinzu/2.svg"), "-- | |");
}

TEST_P(DialogsTour, ThreeWinners) {
    Play(FinishedHands::TripleRon());
    // The first winner's card comes up by itself, so one tap leads to the second of three.
    Tap("次へ");
    Shot("win-second-of-three", kSettled);
    EXPECT_TRUE(IsShown("2 / 3"));
    Tap("卓を見る");
    Shot("opened-hands");
}

TEST_P(DialogsTour, TheDealerStopsTheGameAndTopsTheStandings) {
    game::HandScript script = FinishedHands::LastHand(FinishedHands::ThirteenOrphans());
    // The first rule lets the dealer stop after winning the last hand; the second makes this wait
    // worth a double yakuman.
    script.houseRules = {{SettingType::AgariDome, rules::kRuleOn},
                         {SettingType::WYakuman_KokushimusoJusanmenmachi, rules::kRuleOn},
                         {SettingType::Uma, 5}};
    Play(script);
    Shot("stop-question");
    Tap("終了する");
    Shot("win-yakuman", kSettled);
    Tap("次へ");
    RunFor(0.3);
    OpenStandings();
    Shot("standings", kSettled);
    // The record keeps the plain points: 25000 and a dealer's double yakuman of 96000 make 121000.
    EXPECT_THAT(online::RecordGrapthData::GetAllData(), testing::ElementsAre(online::RecordGrapthData{0, 1, 121000}));
    Tap("もう一度");
    FinishSceneChange();
    // Playing again starts a new game, so the winnings must not carry over.
    EXPECT_EQ(Table().User().Point(), MahjongManager::State().DefaultPlayerPoint);
}

TEST_P(DialogsTour, ADrawThatExtendsTheGame) {
    game::HandScript script = FinishedHands::LastHand(FinishedHands::Draw());
    script.houseRules = {{SettingType::ShibariEncho, 30000}, {SettingType::OyaNagare, 2}};
    Play(script);
    Shot("draw", kSettled);
    Tap("次へ");
    Shot("extension", 1.5);
    EXPECT_TRUE(IsShown("延長戦"));
}

TEST_P(DialogsTour, AnAbortiveDrawEndsTheDailyGame) {
    // With the 6z drawn, the hand holds twelve kinds of terminals and honours, well over the nine
    // this draw needs. Only the 5m and 5p don't count.
    Replay({.hands = {"159m159p19s12345z"},
            .moves = "+6z kyushu",
            .points = {22000, 26000, 27000, 25000},
            .houseRules = {{SettingType::Ryukyoku_KyushuKyuhai, rules::kRuleOn}}});
    // Set once the table is open and before the hand ends, in time for the standings to offer the
    // way back to the daily game instead of another round.
    MahjongManager::State().DailyGameMode = true;
    AwaitWord(true);
    Shot("announce-abort");
    Finish();
    Tap("次へ");
    RunFor(0.3);
    OpenStandings();
    Shot("standings-daily", kSettled);
    EXPECT_FALSE(IsShown("もう一度"));
    Tap("一局戦へ戻る");
    FinishSceneChange();
    EXPECT_EQ(ActiveScene(), scene::SceneName::Ikkyokusen);
}

TEST_P(DialogsTour, ComebackConditionsAndToasts) {
    game::HandScript script = FinishedHands::SmallWin();
    // Leaves the user 53000 behind the leader, with the four scores still adding up to 100000.
    script.points = {8000, 61000, 23000, 8000};
    stories::Stage(script);
    Open(scene::SceneName::Game);
    Await([&] { return Find<table::Player>().AskedToDiscard(); });
    Tap(Find<app::GameScreen>().gyakutenButton);
    Shot("comeback");
    PressBack();
    // Back must close the conditions and stop there, without going on to ask about leaving for the
    // title.
    EXPECT_FALSE(IsShown("逆転条件") || IsShown("タイトルへ"));

    for (const char* text : {"フリテンです", "役がないため和了できません", "とびで終局になりました",
                             "喰い替えになるため、鳴いたあとに捨てられる牌がありません"}) {
        Dialogs().Toast(text);
    }
    Shot("toasts");
}

TEST_P(DialogsTour, AReplayThatDoesNotFitOffersTheWayOut) {
    // These fourteen tiles hold no set, so the scripted win is impossible and the replay reports a
    // fault.
    Replay({.hands = {"147m258p369s1234z"}, .moves = "+5z tsumo"});
    Await([&] { return !Table().ReplayFault().isEmpty(); });
    Shot("load-failure");
    Tap(Flow().leaveButton);
    FinishSceneChange();
    EXPECT_EQ(ActiveScene(), scene::SceneName::Title);
}

}  // namespace
