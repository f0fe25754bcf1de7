/*
 * Plays short scripted hands at a staged table and checks what a seat is offered, what the log and
 * the record hold, and what melds and ponds look like afterwards. RunScript lets the table play
 * until the record is longer than the script, whereas AskUser puts a WaitingSeat at seat 0 and
 * stops at its question. Hands go by seat number, moves by turn order. The user sits North, so
 * ".3" passes three turns before its draw, while in RunScript seat 0 opens.
 */
#include "rules/tile/HaiText.h"
#include "store/debug/MahjongDebugManager.h"
#include "store/saved/SaveData.h"
#include "support/round/Hands.h"
#include "support/round/RoundTest.h"

namespace {

using namespace hands;
using game::Offers;
using rules::NakiType;
using rules::PlayLogType;
using enum rules::SettingType;

/// A person at seat 0 who never acts unless the test does, so that the table stops at the first question.
struct WaitingSeat : game::PlayerBase {
    explicit WaitingSeat(game::MahjongManager& table) : PlayerBase(table, 0, true) {}

    // The base gets an empty action, so it cannot carry the table on by itself; the real one is
    // kept until DiscardDrawn runs it.
    void JudgeNakiBefore(rules::IHai hai, Offers offers, int who, game::Action finish) override {
        PlayerBase::JudgeNakiBefore(hai, std::move(offers), who, {});
        goOn = std::move(finish);
    }
    // Drops the open offers, lets the held action run, then discards the drawn tile. std::exchange
    // empties goOn before the call, so an action that stores a new one is not wiped afterwards and
    // none runs twice.
    void DiscardDrawn() {
        nakiType.clear();
        if (goOn) std::exchange(goOn, {})();
        _daHai = Drawn();
        DaHaiSelect();
    }
    game::Action goOn;
};

class TurnTest : public RoundTest {
protected:
    /// Runs a script in which the user, who sits North, is to act at the end.
    WaitingSeat& AskUser(game::HandScript script) {
        makeUser = [](game::MahjongManager& table) { return std::make_unique<WaitingSeat>(table); };
        script.userFan = rules::Fan::Pe;
        spy.toasts.clear();
        StartStagedHand(script.ToRecord());
        RunFor(6);
        return static_cast<WaitingSeat&>(Seat(0));
    }

    void RunScript(const game::HandScript& script) {
        const game::ReproductionKyokuData staged = script.ToRecord();
        StartStagedHand(staged);
        const auto count = staged.recordReproductionList.size();
        // CurrentPlayer is tested first, so the record is not read before someone has the turn. A
        // failure here ends just this helper, and the calling test goes on.
        ASSERT_TRUE(
            RunUntil([&] { return Table().CurrentPlayer() && Record().recordReproductionList.size() > count; }));
    }

    static int Logged(PlayLogType type) {
        return static_cast<int>(std::ranges::count(State().PlayLog, type, &rules::PlayLog::playLogType));
    }

    /// The tiles of a seat's latest meld, with a star after the called one.
    std::string LatestMeld(int seat) const {
        std::string text;
        for (const rules::IHai hai : Seat(seat).NakiHai().GetFuroList().back()->Mentsu().HaiList()) {
            text += ToString(hai) + (hai.IsNaki() ? "*" : "");
        }
        return text;
    }
};

// In the row with 13s, East's 2s completes the hand without a yaku, which gives the message; the
// user's later 1z still brings the riichi offer, since 900 points suffice while PointMinus is
// unset. In the last row South throws the 8m that West and the user both wait on, and West comes
// first in turn order.
TEST_F(TurnTest, WhatTheUserIsOfferedAndWhyNot) {
    struct Case {
        game::HandScript script;
        Offers offers;
        QStringList toasts = {};
    };
    // clang-format off
    const Case cases[] = {
        {{.hands = {"34555m"}, .moves = ".2 +0m -"}, {NakiType::DaiMinKan, NakiType::Pon, NakiType::Chi}},
        {{.hands = {"3455m"}, .moves = ". +5m -"}, {NakiType::Pon}},
        {{.hands = {kPinfu}, .moves = ".3 +8m"}, {NakiType::TsumoAgari, NakiType::Reach}},
        {{.hands = {"1111m"}, .moves = ".3 +"}, {NakiType::AnKan}},
        {{.hands = {"123m456p78999s13s"}, .moves = "+2s - .2 +1z", .points = {900}}, {NakiType::Reach},
         {"役がないと和了できません"}},
        {{.hands = {kWinds}, .moves = ".3 +1z", .points = {900}, .houseRules = {{PointMinus, 1}}}, {},
         {"リーチするための\n点数が足りません"}},
        {{.hands = {kOtherPinfu, "", "", kPinfu}, .moves = ". +8m - ron"}, {}, {"頭ハネでロンできません"}},
    };
    // clang-format on
    for (const Case& each : cases) {
        SCOPED_TRACE(each.script.hands[0] + " " + each.script.moves);
        EXPECT_EQ(AskUser(each.script).nakiType, each.offers);
        EXPECT_EQ(spy.toasts, each.toasts);
    }
}

// The first hand waits on 3z and 4z with or without the kan. The second can also be read as 123m
// with the pairs 11m and 33z, which adds 3z to its waits, and a kan of 1m would lose that one.
TEST_F(TurnTest, InRiichiAKanMustLeaveTheWaitsAlone) {
    const std::pair<const char*, bool> cases[] = {{"111m234p567s3344z", true}, {"11123m234p567s33z", false}};
    for (const auto& [hand, offered] : cases) {
        WaitingSeat& user = AskUser({.hands = {hand}, .moves = ".3 +9p riichi - .3 +1m"});
        user.Answer(NakiType::Reach);
        user.DiscardDrawn();
        RunFor(4);
        // Without a second turn the row that expects no kan would pass for the wrong reason.
        ASSERT_EQ(user.turnCount, 2);
        EXPECT_EQ(std::ranges::count(user.nakiType, NakiType::AnKan), offered) << hand;
    }
}

// Three kans leave seat 1 with 4566m. Calling 3m with 45m leaves 66m, and 6m is the other end of
// that run, so with Kuikae on nothing could be discarded.
TEST_F(TurnTest, AChiThatLeavesOnlySwappedTilesIsNotOffered) {
    for (const int kuikae : {0, 1}) {
        RunScript({.hands = {"", "4566m111222333p"},
                   .moves = "+1p - kan1 + - .2 +2p - kan1 + - .2 +3p - kan1 + - .2 +7z -",
                   .houseRules = {{Kuikae, kuikae}}});
        EXPECT_EQ(Seat(1).IsNaki_AfterDaHai(rules::Hai("3m"), game::kFromLeft),
                  kuikae ? Offers{} : Offers{NakiType::Chi});
    }
}

TEST_F(TurnTest, TheSwappedTilesAreFixedForOneDiscard) {
    WaitingSeat& user = AskUser({.hands = {"34567m"}, .moves = ".2 +2m -", .houseRules = {{Kuikae, 1}}});
    user.Answer(NakiType::Chi);
    RunFor(1);
    rules::HaiList fixed = user.Hand();
    std::erase_if(fixed, std::not_fn(&rules::IHai::IsFixed));
    EXPECT_EQ(ToString(fixed), "5m");
}

TEST_F(TurnTest, TheCalledTileLiesTowardsItsDiscarder) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"+4m - chi:30m -", 1, "0m3m4m*"}, {"+5p - pon1:05p -", 1, "0p5p5p*"}, {"+1z - pon2 -", 2, "1z1z*1z"},
        {"+2z - pon3 -", 3, "2z*2z2z"},    {"+9s - kan1 + -", 1, "9s9s9s9s*"}, {"+1s - kan2 + -", 2, "1s1s*1s1s"},
    };
    for (const auto& [moves, seat, meld] : cases) {
        RunScript({.hands = {"", "350m05p999s", "111s11z", "22z"}, .moves = moves});
        EXPECT_EQ(LatestMeld(seat), meld);
        EXPECT_TRUE(Seat(0).Kawa().GetHaiList().empty());
    }
}

// The user picks the chi first, but South's pon of the same 5m overrides it. Kuikae is on so that
// a restriction left over from the dropped chi would show.
TEST_F(TurnTest, APonGoesBeforeAChi) {
    WaitingSeat& user = AskUser({.hands = {"34m", "", "55m"}, .moves = ".2 +5m - pon2 -", .houseRules = {{Kuikae, 1}}});
    user.Answer(NakiType::Chi);
    ASSERT_TRUE(RunUntil([&] { return Logged(PlayLogType::Pon); }));
    EXPECT_TRUE(user.Melds().empty());
    EXPECT_TRUE(user.daHaiRestriction.empty());
}

TEST_F(TurnTest, ARiichiOnTheReplacementTileIsPaidAndRecorded) {
    RunScript({.hands = {"1111m234p567s334z"}, .moves = "+4z ankan:1m +9p riichi -"});
    EXPECT_EQ(State().KyotakuPoint, 1000);
    EXPECT_EQ(Record().recordReproductionList.at(3).GetStringFormat(), "0,6,");
    EXPECT_EQ(State().doraHaiList.size(), 2);
    EXPECT_EQ(State().uraDoraHai.size(), 2);
}

TEST_F(TurnTest, EveryKanShowsItsIndicatorBeforeTheReplacementDraw) {
    const std::pair<const char*, game::HandScript> cases[] = {
        {"closed", {.hands = {"1111m"}, .moves = "+1z ankan:1m + -"}},
        {"open", {.hands = {"", "111m"}, .moves = "+1m - kan1 + -"}},
        {"added", {.hands = {"", "11m1z"}, .moves = "+1m - pon1 -1z .3 +1m kakan:1m + -"}},
    };
    for (const auto& [kind, script] : cases) {
        SCOPED_TRACE(kind);
        StartStagedHand(script.ToRecord());
        const auto& log = State().PlayLog;
        // Stops right at the replacement draw, so an indicator turned any later would fail the
        // test. The size check keeps end()[-2] inside the log.
        ASSERT_TRUE(RunUntil(
            [&] { return log.size() > 1 && log.back().playLogType == PlayLogType::Tsumo && log.end()[-2].IsKan(); }));
        EXPECT_EQ(State().doraHaiList.size(), 2);
        EXPECT_EQ(State().doraHyoujiHaiList.size(), 2);
    }
}

// Seat 1 holds thirteen orphans lacking 1m, the very tile of the kan, so a chance to rob it would
// leave a refusal or a score behind.
TEST_F(TurnTest, AClosedKanIsNeverRobbed) {
    RunScript({.hands = {"1111m", "99m19p19s1234567z"}, .moves = "+ ankan:1m + -"});
    EXPECT_EQ(Logged(PlayLogType::RonCancel), 0);
    EXPECT_FALSE(Seat(1).bestTensuInfo);
}

// Seat 1's 8m is let go and logged as RonCancel; its 5m a round later is logged as
// RonReachImpossible instead.
TEST_F(TurnTest, ADeclinedRonInRiichiIsFuritenForGood) {
    RunScript({.hands = {kPinfu}, .moves = "+1z riichi - +8m - .3 +5m -"});
    EXPECT_EQ(Logged(PlayLogType::RonCancel), 1);
    EXPECT_EQ(Logged(PlayLogType::RonReachImpossible), 1);
}

TEST_F(TurnTest, TheNextDiscardLiesSidewaysWhenTheRiichiTileHasLeftThePond) {
    for (const bool stays : {true, false}) {
        store::SaveData::NakiHaiStayKawa.Set(stays);
        RunScript({.hands = {kPinfu, "", "11z"}, .moves = "+1z riichi - pon2 - .2"});
        EXPECT_EQ(Seat(0).Kawa().GetHaiList().at(0).IsSengen(), !stays);
        EXPECT_FALSE(Seat(0).daHaiAllList.at(1).IsTsumoGiri());
    }
}

TEST_F(TurnTest, WhatWasNotedOfADiscardOutlastsItsViews) {
    RunScript({.hands = {kWinds, "9m"}, .moves = "+1z riichi - +1p -9m +2p - .6"});
    EXPECT_EQ(ToString(rules::HaiSpan(Seat(0).genbutsuHai).first(2)), "9m2p");
    std::string log;
    // The seven are seat 0's 1z drawn, declared and discarded, seat 1's 1p in and 9m out, and seat
    // 2's 2p in and out.
    for (const auto& entry : std::span(State().PlayLog).first(7)) log += ToString(entry.hai);
    EXPECT_EQ(log, "1z1z1z1p9m2p2p");
}

TEST_F(TurnTest, TheComputerKeepsItsRedFiveWhenItHasAPlainOne) {
    // A folding seat of the lowest level discards at random: here always its first tile, the red five.
    struct Lowest : platform::Random {
        Lowest() : Random(0) {}
        int Range(int min, int) override { return min; }
    };
    device.random = std::make_shared<Lowest>();
    RunScript({.hands = {kWinds, "05m"}, .moves = "+1z riichi - +"});
    EXPECT_EQ(ToString(Seat(1).daHaiAllList), "5m");
}

TEST_F(TurnTest, AForcedStartHandIsDealtAndRecorded) {
    store::Debug().DebugMode = true;
    store::Debug().StartTeHaiDebugActive[0] = true;
    // Ids 0 to 8 are manzu kinds, repeated where the hand holds a tile more than once.
    store::Debug().StartTeHaiDebugID[0] = {0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8};
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Table().CurrentPlayer(); }));
    EXPECT_TRUE(
        std::ranges::all_of(Seat(0).Hand(), [](rules::IHai hai) { return hai.HaiType() == rules::HaiType::Manzu; }));
    ASSERT_TRUE(FinishHand());
    ExpectExactReplay();
}

}  // namespace
