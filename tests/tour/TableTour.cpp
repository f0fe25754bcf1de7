/*
 * Plays at the table by tapping, dragging, hovering and touching, and checks both the rules'
 * outcome and what is drawn. Most tests stage a scripted hand, open the game and then go from one
 * awaited moment to the next: the turn to discard, an offer, the end of the hand. Others measure
 * the picture itself: toasts must not cover what a decision needs, tiles must not overlap, and the
 * faces in the atlas must have ink. TableTour runs in landscape and in portrait; the test of the
 * tile faces needs no app.
 */
#include <QTest>

#include "rules/tile/HaiText.h"
#include "store/media/SpriteManager.h"
#include "support/app/AtTheTable.h"
#include "support/app/TableStories.h"
#include "table/dialogs/TableDialogs.h"
#include "tour/driver/Tour.h"
#include "window/table/TileAtlas.h"

namespace {

using enum rules::NakiType;

class TableTour : public AtTheTable<Tour> {
protected:
    void SetUp() override { Launch(); }

    tiles::Hai2D* Held(std::string_view text) { return &stories::Held(User(), text); }

    // The script goes in before the scene opens, as the table starts from it. Returns when the
    // player is asked to discard.
    void Play(const game::HandScript& script) {
        stories::Stage(script);
        Open(scene::SceneName::Game);
        AwaitTurn();
    }
    void AwaitTurn() {
        Await([&] { return User().AskedToDiscard(); });
        // Gives the drawn tile time to settle before something taps or measures it.
        RunFor(0.3);
    }
    void AwaitOffer(rules::NakiType type) {
        Await([&] { return User().nakiButton->Of(type).IsLive(); });
    }
    void Press(rules::NakiType type) {
        AwaitOffer(type);
        Tap(&User().nakiButton->Of(type));
    }
    // The first tap lifts the tile and the second throws it. This overload expects the turn to
    // have come already, while the one that takes a text waits for it.
    void Discard(tiles::Hai2D* tile) {
        Tap(tile);
        Tap(tile);
        EXPECT_FALSE(User().AskedToDiscard());
    }
    void Discard(std::string_view text) {
        AwaitTurn();
        // Found only after the wait, so that the tile just drawn can be meant too.
        Discard(Held(text));
    }
    void PictureInEveryShape() {
        const QSize usual = Surface().size();
        const std::pair<const char*, QSize> shapes[] = {{"play-4x3", {1024, 768}},
                                                        {"play-large", {1920, 1080}},
                                                        {"play-long", {1380, 600}},
                                                        {"play-small", {640, 360}},
                                                        {"play", {1280, 720}}};
        // The window keeps the last of these shapes; its earlier size serves only to tell which
        // way up the shapes go.
        for (const auto& [name, size] : shapes) {
            Resize(usual.width() > usual.height() ? size : size.transposed());
            Shot(name);
        }
    }
    /// As many toasts as the table shows at once, the longest that it shows. The newest that the table has room for,
    /// at least `least` of them, must leave clear all that a decision needs, and so must the others in their turn.
    void ExpectToastsClear(int least, const QString& picture) {
        auto& toasts = *Find<table::TableDialogs>().noticeDialog;
        const char* const texts[] = {"喰い替えで打牌できなく\nなるため、チーできません",
                                     "自分のツモ番がないので\nリーチ出来ません", "リーチするための\n点数が足りません",
                                     "役がないと和了できません"};
        // There must be as many texts as toasts that can be on at once: with fewer the table would
        // not be full, with more one would be pushed out.
        static_assert(std::size(texts) == table::NoticeDialog::ActiveMax);
        for (const char* text : texts) toasts.SetUp(text);
        Shot(picture);
        ExpectShownToastsClear(least);
        // Each pass outlasts the toasts in view, so that waiting ones can follow. Even with room
        // for one at a time, four toasts are through after four passes; the ASSERT also ends a
        // loop that otherwise might run for ever.
        for (int turn = 0; toasts.IsActive(); ++turn) {
            ASSERT_LT(turn, 4) << "toasts that wait for room never show";
            RunFor(table::NoticeDialog::openingTime + 0.1);
            ExpectShownToastsClear(1);
        }
    }
    void ExpectShownToastsClear(int least) {
        const table::NoticeDialog& toasts = *Find<table::TableDialogs>().noticeDialog;
        if (!toasts.IsActive()) return;
        const QQuickItem& stage = Item(&Screen());
        // Tiles on the table are 3D models with no rectangle of their own on the screen. The
        // lens's matrix takes a point of the world to the stage, from where it can be mapped like
        // any other item.
        const auto toScreen = stage.property("lens").value<QObject*>()->property("toScreen").value<QMatrix4x4>();
        QList<QRectF> needed;
        for (const char* name :
             {"hand", "melds", "handScroller", "callButtons", "waitPreview", "centrePanel", "doraPanel", "shanten"}) {
            // Parts that are not shown at the moment cannot be covered.
            if (!IsShown(name)) continue;
            const QQuickItem& item = Item(name);
            needed << item.mapRectToScene(item.boundingRect());
        }
        for (int seat = 0; seat < rules::kSeatCount; ++seat) {
            const QQuickItem& name = Item(QString("seatName%1").arg(seat));
            needed << name.mapRectToScene(name.boundingRect());
        }
        for (const game::PlayerBase* seat : Table().AllPlayer()) {
            // A copy, so that adding the discards does not touch the player's own list of melds.
            std::vector<tiles::HaiBase*> tiles = seat->NakiHai().HaiList();
            for (tiles::Hai3D* tile : seat->Kawa().GetHai3D()) tiles.push_back(tile);
            for (const tiles::HaiBase* tile : tiles) {
                if (!qobject_cast<const tiles::Hai3D*>(tile) || !tile->IsActive()) continue;
                QPolygonF corners;
                // The three bits of the number choose the side on x, y and z: corner 5 is 101 in
                // binary and gives (0.5, -0.5, 0.5). The rectangle round the eight projected
                // corners is what the tile takes up on the screen.
                for (int corner = 0; corner < 8; ++corner) {
                    const QVector3D side(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f,
                                         corner & 4 ? 0.5f : -0.5f);
                    corners << toScreen.map(tile->LocalToWorld().map(side * tile->Scale())).toPointF();
                }
                needed << stage.mapRectToScene(corners.boundingRect());
            }
        }
        // The toasts that are on, the oldest first: those shown are the newest.
        QList<bool> shown;
        QList<QRectF> places;
        for (const table::NoticeDialogNode* toast : toasts.nodeList->All()) {
            if (!toast->IsActive()) continue;
            shown << IsShown(toast);
            // Toasts that wait for room count for the order below but take up no place.
            if (!shown.back()) continue;
            const QQuickItem& item = Item(toast);
            const QRectF place = item.mapRectToScene(item.boundingRect());
            EXPECT_TRUE(QRectF(QPointF(), Surface().size()).contains(place)) << toast->text->Text().toStdString();
            for (const QRectF& thing : needed) {
                // Nor touches it.
                EXPECT_FALSE(place.intersects(thing.adjusted(-3, -3, 3, 3)))
                    << toast->text->Text().toStdString() << " covers something at " << thing.x() << "," << thing.y()
                    << " " << thing.width() << "x" << thing.height();
            }
            // Compares with the toasts placed earlier, so each pair is checked once.
            for (const QRectF& other : places) {
                EXPECT_FALSE(place.intersects(other)) << toast->text->Text().toStdString() << " covers another toast";
            }
            places << place;
        }
        const qsizetype count = shown.count(true);
        // When fewer toasts are on than asked for, those that are left suffice.
        EXPECT_GE(count, std::min<qsizetype>(least, shown.size()));
        // False sorts before true. Hidden, shown, shown is in order; shown, hidden, shown is not,
        // as a newer toast would be waiting while an older one is in view.
        EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "an older toast is shown before a newer one";
        const qsizetype slots = Item(&toasts).property("slots").toList().size();
        // With three slots and four toasts on, exactly three must show; with two toasts on, both.
        EXPECT_EQ(count, std::min(slots, shown.size())) << "toasts wait while there is room for them";
    }
    void AwaitWin() {
        Await([&] { return Table().kyokuEnd; });
        // The staged hands are expected to start from 25000, so having more means that points came
        // in with the win.
        EXPECT_GT(User().Point(), 25000);
    }
};

INSTANTIATE_TEST_SUITE_P(, TableTour, testing::Values(Qt::LandscapeOrientation, Qt::PortraitOrientation),
                         [](const auto& run) {
                             return run.param == Qt::PortraitOrientation ? "portrait" : "landscape";
                         });

// Plays a game with no script, so the loop reacts to whatever comes: it discards the last tile
// shown, passes on each offer and goes on after each hand until the final standings.
TEST_P(TableTour, AWholeEastGame) {
    game::MahjongManager::Initialize();
    // Makes the east round the last one, which keeps the game short.
    game::MahjongManager::State().LastBa = 1;
    game::ReproductionManager::SetMode(game::ReproductionManageType::Record);
    Open(scene::SceneName::Game);
    Shot("opening", 0.2);
    for (bool pictured = false;;) {
        const table::HandEndFlow& end = *Screen().dialogs->handEnd;
        const table::NakiButton& panel = *User().nakiButton;
        // One of these three always comes next; waiting for just one of them could hang on a hand
        // that goes another way.
        Await([&] { return User().AskedToDiscard() || panel.IsActive() || end.nextButton->IsLive(); });
        RunFor(0.2);
        if (User().AskedToDiscard()) {
            // exchange is reached only on turn 10, and it lets the pictures be taken once, in the
            // first hand that gets so far.
            if (User().turnCount == 10 && !std::exchange(pictured, true)) PictureInEveryShape();
            Discard(User().ShownTiles().back());
        } else if (panel.IsActive()) {
            Press(NakiPass);
        } else {
            RunFor(2);
            Tap(end.nextButton);
            if (Find<table::SeisanDialog>().IsActive()) break;
            RunFor(1.5);
        }
    }
    EXPECT_TRUE(Table().shukyoku);
}

TEST_P(TableTour, ChiThroughTheChooser) {
    Play(stories::kChi);
    Discard("9p");
    AwaitOffer(Chi);
    Shot("chi-offer", 0.2);
    Press(Chi);
    Tap(User().mentsuSelectManager->nodeList->At(2));
    Shot("chooser");
    // The window is turned with a choice open and turned again after it is confirmed; neither may
    // lose the choice or the call.
    Turn();
    Tap("決定");
    Turn();
    Discard("1z");
    // The meld keeps an order of its own and is not sorted: the 6 stands before the 4 and 5.
    EXPECT_EQ(rules::ToString(User().Melds().at(0).HaiList()), "645m");
}

// Goes through a concealed kan, an open one, and a pon that is later made a kan. The discards in
// between are needed because a kan brings another draw, and a pon a discard without one.
TEST_P(TableTour, EachKanAndAPon) {
    Play(stories::kKans);
    Shot("kan-offer");
    Press(AnKan);
    Discard("2z");
    AwaitOffer(DaiMinKan);
    Shot("pon-offer", 0.2);
    Press(DaiMinKan);
    Discard("3z");
    Press(Pon);
    Discard("1z");
    Press(KaKan);
    AwaitOffer(TsumoAgari);
    Shot("three-kans");
    Press(TsumoAgari);
    AwaitWin();
}

TEST_P(TableTour, RiichiWithACancelThenTsumo) {
    Play(stories::kRiichi);
    Hover(Held("9m"));
    EXPECT_TRUE(IsShown("waitPreview"));
    Shot("riichi-offer");
    Press(Reach);
    Shot("riichi-pressed");
    // Cancelling must bring the offer back, so that riichi can be pressed a second time.
    Tap("取り消し");
    Press(Reach);
    Discard("9m");
    Press(TsumoAgari);
    AwaitWin();
    RunFor(1);
    Tap("卓を見る");
    Shot("after-win");
}

TEST_P(TableTour, RonAndDoubleRon) {
    for (const game::HandScript& script : {stories::kRon, stories::kDoubleRon}) {
        Play(script);
        Discard("9m");
        AwaitOffer(Ron);
        Shot("ron-offer", 0.1);
        Press(Ron);
        AwaitWin();
    }
    // Checked after the loop, and so about its last script: with the double ron, seat 2 wins
    // points as well as the player.
    EXPECT_GT(Table().AllPlayer()[2]->Point(), 25000);
}

TEST_P(TableTour, AidsAndMenu) {
    Play(stories::kOrphans);
    Hover(Held("5m"));
    Shot("thirteen-waits");
    Play(stories::kDanger);
    Tap("nakiSkipButton");
    Discard("9m");
    AwaitTurn();
    Shot("safe-tiles");
    // Switched on for the picture and off again, so that the buttons tapped next can be reached.
    Table().RestartHalfwaySetUp(true);
    Shot("resuming");
    Table().RestartHalfwaySetUp(false);
    Tap("gyakutenButton");
    PressBack();
    // Back closes the dialog on top and must not open the menu in the same press.
    EXPECT_FALSE(Screen().dialogs->gyakutenInfoDialog->IsActive() || Screen().menu->card->IsActive());
    Tap("menuButton");
    Shot("menu");
    Tap("タイトルへ");
    Shot("menu-question");
    Tap("対局をやめる");
    FinishSceneChange();
    EXPECT_EQ(ActiveScene(), scene::SceneName::Title);
}

TEST_P(TableTour, AFullTableInAReplay) {
    // Fills the table as far as it goes. Seat 0 holds pairs of 1m to 4m and five single tiles;
    // four pons use up the pairs, the discards 9p, 9s, 1z and 2z follow, and 3z is left in the
    // hand. The other seats add kans and pons of their own.
    stories::StageReplay({.hands = {"11223344m9p9s123z", "", "888p777z", "5566s999m"},
                          .moves = "+ - +1m - pon0 -9p +2m - pon0 -9s +3m - pon0 -1z +4m - pon0 -2z +8p - kan2 + - . . "
                                   "+7z - pon2 - . . +5s - pon3 - . +6s - pon3 - . . . +9m ankan:9m + - ..."});
    Open(scene::SceneName::Game);
    Tap("speedButton");
    Tap("speedButton");
    Await([&] { return Table().turn->Text() == "1"; });
    Shot("full-table", 0);
    // An empty fault means that the replay followed the script to this point.
    EXPECT_EQ(Table().ReplayFault(), "");
    scene::SetTimeScale(0);  // the toasts run on real time, and the hand stays as it is
    ExpectToastsClear(4, "full-table-toasts");
}

TEST_P(TableTour, ToastsLeaveTheOffersAndTheTableInSight) {
    Play(stories::kRiichi);
    AwaitOffer(Reach);
    Hover("centrePanel");  // a mouse left over the hand would open the wait preview, which takes a room of them
    ExpectToastsClear(4, "offer-toasts");
}

TEST_P(TableTour, ToastsLeaveTheWaitsInSightToo) {
    Play(stories::kRiichi);
    AwaitOffer(Reach);
    Hover(Held("9m"));
    EXPECT_TRUE(IsShown("waitPreview"));
    ExpectToastsClear(4, "waits-toasts");
    // Other shapes of window have rooms of other sizes.
    for (const auto& [name, size] :
         {std::pair("4x3", QSize(1024, 768)), {"long", {1380, 600}}, {"small", {640, 360}}}) {
        SCOPED_TRACE(name);
        Resize(app->Portrait() ? size.transposed() : size);
        // The hand lies elsewhere after the resize, so the mouse has to be put on the tile again
        // to open the preview.
        Hover(Held("9m"));
        // Only one toast has to fit here, as the rooms are smaller; the others must still get
        // their turn.
        ExpectToastsClear(1, QString("waits-toasts-") + name);
    }
}

TEST_P(TableTour, TheScrollerFollowsADragAndDiscardsOnTwoTaps) {
    // The scroller is tested upright, so the landscape run turns the window first.
    if (!app->Portrait()) Turn();
    Play(stories::kChi);
    RunFor(0.5);
    const table::PlayerTehaiScroller& strip = *User().playerTehaiScroller;
    const double atDrawnTile = strip.ContentX();
    QPoint point = CentreOf(strip.playerTehaiScrollNode->At(8));
    QTest::mousePress(&Surface(), Qt::LeftButton, {}, point);
    // Ten steps of 20 pixels, 200 ms apart, and a late release make a slow drag of 200 pixels. A
    // quick one could count as a flick and roll on.
    for (int step = 0; step < 10; ++step) QTest::mouseMove(&Surface(), point += QPoint(20, 0), 200);
    QTest::mouseRelease(&Surface(), Qt::LeftButton, {}, point, 500);
    RunFor(1);
    EXPECT_LT(strip.ContentX(), atDrawnTile - 50);

    Discard(strip.playerTehaiScrollNode->At(7));
    Step();
    // One discard in the list shows that the drag itself threw nothing.
    EXPECT_EQ(rules::ToString(User().daHaiAllList), "2s");
}

TEST_P(TableTour, TheStripKeepsTheLiftedTileInViewWhenTheWindowTurns) {
    Play(stories::kChi);
    const table::PlayerTehaiScroller& strip = *User().playerTehaiScroller;
    const table::PlayerTehaiScrollNode* drawn = strip.tsumoHaiTehaiScrollNode;
    ASSERT_TRUE(drawn->Selected());
    // The strip scrolls sideways, so only the left and right edges of the tile are compared with
    // its view. The half second lets the scrolling come to rest.
    const auto expectInView = [&](const char* shape) {
        RunFor(0.5);
        const QQuickItem& view = Item("handScroller");
        const QQuickItem& tile = Item(drawn);
        const QRectF place = tile.mapRectToItem(&view, tile.boundingRect());
        EXPECT_TRUE(place.left() >= 0 && place.right() <= view.width())
            << shape << ": the drawn tile is at " << place.left() << " to " << place.right() << " of " << view.width();
    };
    // Two turns bring each run back to its own orientation; the check is made when that leaves the
    // window upright, the only time the strip counts.
    Turn();
    if (app->Portrait()) expectInView("turned to portrait");
    Turn();
    if (app->Portrait()) expectInView("turned back to portrait");
    if (!app->Portrait()) Turn();
    for (const QSize size : {QSize(768, 1024), QSize(600, 1380), QSize(1080, 1920)}) {
        Resize(size);
        expectInView(size.width() == 768 ? "4:3" : "long or large");
    }

    // Taken once for both taps, so the tile has to be found at the same point by the second.
    const QPoint point = CentreOf(drawn);
    for (int tap = 0; tap < 2; ++tap) TapAt(point);
    Step();
    EXPECT_EQ(rules::ToString(User().daHaiAllList), "9p");
}

TEST_P(TableTour, AFingerSlidesFromTileToTileAndTapsTwiceToDiscard) {
    // Static, so that the runs in both orientations share one registered device.
    static QPointingDevice* glass = QTest::createTouchDevice();
    const auto finger = [&] { return QTest::touchEvent(&Surface(), glass); };
    Play(stories::kReady);
    const QPoint first = CentreOf(Held("1m"));
    const QPoint drawn = CentreOf(Held("9m"));
    finger().press(0, first);
    EXPECT_TRUE(Held("1m")->Selected());
    // Sliding without lifting the finger moves the choice from 1m to 9m, and letting go throws
    // nothing.
    finger().move(0, drawn);
    finger().release(0, drawn);
    Surface().grabWindow();  // drawing makes Qt hover over the point first touched
    EXPECT_TRUE(Held("9m")->Selected());
    EXPECT_TRUE(IsShown("waitPreview"));
    RunFor(1.1);
    EXPECT_FALSE(IsShown("waitPreview"));

    for (int tap = 0; tap < 2; ++tap) {
        // Checked before each tap: on the second pass it shows that the first tap did not discard,
        // although the slide had already lifted the tile.
        EXPECT_TRUE(User().AskedToDiscard());
        finger().press(0, drawn);
        finger().release(0, drawn);
    }
    Shot("flight", 0.05);
    EXPECT_EQ(rules::ToString(User().daHaiAllList), "9m");
}

TEST_P(TableTour, TheTileThatComesUnderARestingMouseIsLiftedAndShowsItsWaits) {
    // The drawn 3z sorts in before 4z, so that a 3z comes where 4z was; the next 3z completes the hand.
    Play({.hands = {"123m456p789s22z34z"}, .moves = "+3z - . . . +3z"});
    const QPoint mouse = CentreOf(Held("4z"));
    // Asks for both at once, lifted and under the mouse, so a lifted tile elsewhere gives none.
    const auto lifted = [&]() -> std::string {
        for (const tiles::Hai2D* tile : User().ShownTiles()) {
            const QQuickItem& item = Item(tile);
            if (tile->Selected() && item.mapRectToScene(item.boundingRect()).contains(mouse))
                return rules::ToString(tile->Hai());
        }
        return "none";
    };
    // Each picture makes Qt hover where the mouse rests, as the window does.
    const auto drawn = [&](const std::function<bool()>& done) {
        Await([&] {
            Surface().grabWindow();
            return done();
        });
    };
    Discard(Held("4z"));
    int frames = 0;
    // Draws some sixty pictures, long enough for the tiles to close up after the discard.
    drawn([&] { return ++frames > 60; });
    EXPECT_EQ(lifted(), "3z") << "when it has come under the mouse";
    drawn([&] { return User().AskedToDiscard(); });
    RunFor(0.3);
    EXPECT_EQ(lifted(), "3z") << "when the turn has come";
    EXPECT_TRUE(IsShown("waitPreview"));
    Shot("resting-mouse");
}

/// How far the most overlapping two shown tiles of a row of the hand reach over each other, in pixels.
double Overlap(const QQuickItem& row) {
    std::vector<QRectF> tiles;
    // A std::function, because the lambda calls itself to go down through the items.
    std::function<void(const QQuickItem&)> visit = [&](const QQuickItem& item) {
        for (const QQuickItem* child : item.childItems()) {
            if (!child->isVisible() || child->opacity() == 0) continue;
            // An item with this property is a tile: it is measured whole and its children are left
            // out, as they would overlap their own tile.
            if (child->property("receiver").isValid()) {
                tiles.push_back(child->mapRectToScene(child->boundingRect()));
            } else {
                visit(*child);
            }
        }
    };
    visit(row);
    double most = 0;
    for (size_t one = 0; one < tiles.size(); ++one) {
        for (size_t other = one + 1; other < tiles.size(); ++other) {
            const QRectF both = tiles[one].intersected(tiles[other]);
            // Tiles from 0 to 50 and from 48 to 98 reach 2 pixels over each other. Rectangles
            // apart in height do not count, however they lie sideways.
            if (both.height() > 0) most = std::max(most, both.width());
        }
    }
    return most;
}

TEST_P(TableTour, NoTileOfTheHandIsEverDrawnOverAnother) {
    double most = 0;
    // Always returns false, so that it can stand before || in an Await. It then measures at each
    // check without ending the wait; placed second, it would be skipped whenever the first
    // condition held.
    const auto watch = [&] {
        for (const char* row : {"hand", "handScroller"}) {
            if (IsShown(row)) most = std::max(most, Overlap(Item(row)));
        }
        return false;
    };
    const auto watchFor = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            watch();
            Step();
        }
    };
    // A game from its start, whose first hand is dealt in sight.
    game::MahjongManager::Initialize();
    game::ReproductionManager::SetMode(game::ReproductionManageType::Record);
    Open(scene::SceneName::Game);
    Await([&] { return watch() || !User().Hand().empty(); });
    watchFor(90);
    EXPECT_TRUE(IsShown(User().ShownTiles().front()));
    // Half a pixel is allowed for rounding; tiles that merely touch give 0.
    EXPECT_LT(most, 0.5) << "while the tiles are dealt";

    // The drawn tile sorts to the front of the hand, past every other, and two copies of 1z change places.
    most = 0;
    stories::Stage({.hands = {"23m456p789s11223z"}, .moves = "+1m - . . . +"});
    Open(scene::SceneName::Game);
    Await([&] { return watch() || User().AskedToDiscard(); });
    Discard(Held("3z"));
    // The drawn tile stops being shown apart when it moves into the hand, which is the moment of
    // interest.
    Await([&] { return watch() || !IsShown("drawnTile"); });
    watchFor(4);
    Shot("sorting", 0);
    watchFor(30);
    EXPECT_LT(most, 0.5) << "while the drawn tile takes its place";
}

/// The pixels of ink in the cell of one face of the atlas that the table draws with.
int InkIn(const window::TileAtlas& atlas, const QString& sprite) {
    const QSize size = atlas.size();
    const QVector2D pixels(size.width(), size.height());
    // The atlas gives corners and cells as fractions of its size, so they are scaled to pixels
    // first.
    const QPoint corner = (window::TileAtlas::Corner(sprite) * pixels).toPoint();
    const QPoint cell = (window::TileAtlas::Cell() * pixels).toPoint();
    int ink = 0;
    for (int y = corner.y(); y < corner.y() + cell.y(); ++y) {
        for (int x = corner.x(); x < corner.x() + cell.x(); ++x) {
            // Four bytes make a pixel and the fourth is its alpha. In an atlas 10 pixels wide, x 2
            // and y 1 give (10 + 2) * 4 + 3 = 51. A pixel counts as ink as soon as it is not fully
            // transparent.
            ink += atlas.textureData().at((y * size.width() + x) * 4 + 3) != 0;
        }
    }
    return ink;
}

TEST(TileFaces, EveryFaceHasInkAndAHiddenTileNone) {
    const window::TileAtlas atlas;
    const auto& faces = store::SpriteManager::HaiFront();
    for (int type = 0; type < 5; ++type) {
        for (int number = 1; number <= 9; ++number) {
            const QString face = faces.Face(type, number);
            // Not each pair of type and number has a face. Those without one come back empty and
            // are skipped, since an empty name has no ink, as the last check demands.
            if (!face.isEmpty()) {
                EXPECT_GT(InkIn(atlas, face), 500) << face.toStdString();
            }
        }
    }
    EXPECT_EQ(InkIn(atlas, {}), 0);
}

}  // namespace
