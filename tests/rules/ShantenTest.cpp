/*
 * Checks shanten numbers, the cutting of hands into groups, waits, riichi discards and the
 * developer texts. Fixed rows give hands with known answers, -1 for a complete hand and 0 for one
 * that is ready. The random tests instead ask the same thing in two ways and compare: one shanten
 * number against a full enumeration, and the riichi discards and waits against the shanten after
 * each discard.
 */
#include <set>

#include "Fixtures.h"
#include "rules/shanten/DevAnalysis.h"
#include "rules/shanten/MentsuCut.h"
#include "rules/shanten/ShantenUtil.h"
#include "rules/shanten/SpecialForms.h"

namespace rules {
namespace {

using namespace ShantenUtil;
using testing::ElementsAre;

/// "melds | candidates | leftovers" for each reading.
std::vector<std::string> Texts(const std::vector<MentsuCombination>& readings) {
    std::vector<std::string> texts;
    for (const auto& [melds, candidates, leftovers] : readings) {
        texts.push_back(ToString(melds) + '|' + ToString(candidates) + '|' + ToString(leftovers));
    }
    return texts;
}

/// A random hand of 13 or 14 tiles, up to two triplets of which have been called.
SeatView RandomSeat(std::mt19937& random, int size) {
    SeatView player;
    player.teHai = RandomHand(random, size, std::array{9, 14, 18, 27, 34}[random() % 5]);
    for (const IMentsu& triplet : Kotsu::Find(player.teHai)) {
        if (random() % 3 != 0) continue;
        player.furoList.push_back(Meld(NakiType::Pon, triplet.HaiList()));
        player.teHai = HaiUtility::RemoveHai(player.teHai, triplet.HaiList());
    }
    return player;
}

// The form closest to winning counts. 147m258p369s1234z is 6 away as seven pairs although it has
// no pair, and 1111m5577p99s1122z is 1 away, since four equal tiles give one pair and six kinds
// leave a seventh to find.
TEST(Shanten, OfEveryForm) {
    const std::pair<const char*, int> cases[] = {
        {"123m456p789s11222z", -1},
        {"123m456p789s1122z", 0},
        {"123m456p789s12z45m", 1},
        {"147m258p369s1234z", 6},
        {"", 13},
        {"5p Chi:123m Pon:777s AnKan:1111z KaKan:9999p", 0},
        {"1133m5577p99s1122z", -1},
        {"1133m5577p99s112z", 0},
        {"1111m5577p99s1122z", 1},
        {"19m19p19s12345677z", -1},
        {"19m159p19s1234566z", 0},
        // The special forms need a hand without melds.
        {"19m19p19s1234z Pon:555m", 6},
        // A wait on a fifth copy is no wait, but one live single tile is enough.
        {"1111m234p567s111z", 1},
        {"1m234p567s111z Pon:111m", 1},
        {"1111m234p567s111z9p", 0},
        {"1111m234p567s1111z", 1},
    };
    for (const auto& [text, shanten] : cases) {
        const SeatView player = Seat(text);
        EXPECT_EQ(GetBestShantenAll(player.teHai, player.furoList, true), shanten) << text;
    }
}

TEST(Shanten, TheRememberedNumberIsWhatEachCutEnumerates) {
    std::mt19937 random(1);
    std::vector<MentsuCombination> readings;
    for (int round = 0; round < 1000; ++round) {
        const SeatView player = RandomSeat(random, 13 + round % 2);
        // True cuts exhaustively, false prunes. The two may disagree with each other, so each is
        // held against its own enumeration.
        for (bool full : {true, false}) {
            ASSERT_EQ(GetBestShanten(player.teHai, player.furoList, full),
                      GetBestShantenAllPaturn(player.teHai, player.furoList, readings, full))
                << Sorted(player.teHai) << " melds " << ToString(player.furoList) << " full " << full;
        }
    }
}

TEST(Shanten, AMadeUpHandIsAnsweredAndAnImpossibleOneRefused) {
    EXPECT_EQ(GetBestShanten(HaiList(14, Hai("9s")), {}, true), -1);
    EXPECT_THROW(GetBestShanten(HaiList{IHai()}, {}, true), std::invalid_argument);
    EXPECT_THROW(GetBestShanten(MahjongUtil::HaiTypeList, {}, true), std::length_error);
}

TEST(Cut, TheIsolationPassTakesWhatHasOneReading) {
    // The 22z can be nothing but a pair, while 333z may be a triplet or a pair and a single, so it
    // is handed back uncut.
    const auto [only, rest] = KoritsuMentsuSearch(Hand("12379m1558p1s22333z"));
    EXPECT_THAT(Texts({only}), ElementsAre("123m|79m 55p 22z|18p1s"));
    EXPECT_EQ(ToString(rest), "333z");
    EXPECT_EQ(ToString(KoritsuMentsuSearch(Hand("1235m135p")).kaburiHaiList), "1235m135p");
}

TEST(Cut, ThePrunedCutNeverLeavesATileThatCanStartAGroup) {
    EXPECT_THAT(Texts(MahjongUtil::MentsuFindAll(Hand("1234m"), {}, false)), ElementsAre("123m||4m", "|12m 34m|"));
    EXPECT_THAT(Texts(MahjongUtil::MentsuFindAll(Hand("1345m"), {}, false)), ElementsAre("|13m 45m|"));
    EXPECT_THAT(Texts(MahjongUtil::MentsuFindAll(Hand("1345m"), {}, true)), testing::Contains("345m||1m"));
    EXPECT_THAT(MahjongUtil::MentsuFindAll(Hand("9m1p12z"), {}, true), testing::IsEmpty());
    // So it can answer too high, and the computer plays by that.
    EXPECT_EQ(GetBestShanten(Hand("1345m123p789s1122z"), {}, true), 0);
    // Exhaustively, 345m is a third run and 1m the discard. The pruned cut sees two runs, 13m, 45m
    // and a head, so 8 - 2 x 2 - 3 = 1.
    EXPECT_EQ(GetBestShanten(Hand("1345m123p789s1122z"), {}, false), 1);
}

// The 11m readings come once with 11m as the head and again in the pass without a head, so
// duplicates and their order are part of the result.
TEST(Cut, TheExhaustiveCutTriesEachHeadFirst) {
    EXPECT_THAT(
        Texts(MahjongUtil::MentsuFindAll(Hand("1123m"), {}, true)),
        ElementsAre("|11m 23m|", "|11m|23m", "123m||1m", "|11m 23m|", "|11m|23m", "|12m 13m|", "|12m|13m", "|23m|11m"));
}

// A wait on a tile whose four copies the hand already holds is left out, as in the row with 5p
// beside Pon:555p.
TEST(Waits, ByKind) {
    const std::pair<const char*, const char*> cases[] = {
        {"12345m456p789s11z", "36m"},
        {"89m456p234789s11z", "7m"},
        {"123m456p12399s11z", "9s1z"},
        {"1112345678999m", "123456789m"},
        {"19m19p19s1234567z", "19m19p19s1234567z"},
        {"19m19p19s1234566z", "7z"},
        {"1133m557p99s1122z", "7p"},
        {"5p123m456s789s Pon:555p", ""},
        {"123m456p789s12z45m", ""},
    };
    for (const auto& [text, waits] : cases) {
        const SeatView player = Seat(text);
        std::vector<int> ids = GetMachiIds(GetMachiList(player.teHai, player.furoList, {}, true));
        std::ranges::sort(ids);
        EXPECT_EQ(KindsText(ids), waits) << text;
    }
}

TEST(Waits, EveryConcealedGroupOfTheWinningKindGivesAShape) {
    std::set<std::string> waits;
    // The set sorts the texts and merges repeats. 3m completes 12m as an edge wait and 45m as an
    // open one, depending on the cut.
    for (const MachiInfo& wait : GetMachiList(Hand("12345m456p789s11z"), {}, {}, true)) waits.insert(wait.Print());
    EXPECT_THAT(waits, ElementsAre("Penchan\nM3\n", "Ryanmen\nM3\n", "Ryanmen\nM6\n"));
}

TEST(Waits, TheTileSetAsideIsThatVeryTile) {
    const HaiList hand = Hand("123m456p789s1122z");
    HaiBox box;
    box.Take("123m456p789s1122z");
    // The box has already given out the hand's own 1z tiles, so this is a third copy and nothing
    // leaves the hand; hand.back() is in it, and taking that away breaks the wait.
    EXPECT_EQ(KindsText(GetMachiIds(GetMachiList(hand, {}, box.TakeOne("1z"), true))), "12z");
    EXPECT_EQ(KindsText(GetMachiIds(GetMachiList(hand, {}, hand.back(), true))), "");
}

// Equal tiles are listed copy by copy. In 1111m2349p567s111z a 1m may go, leaving a wait on 9p,
// but not the 9p, which would leave a wait on a fifth 1m.
TEST(Riichi, AllowsTheDiscardsThatKeepTenpai) {
    const std::pair<const char*, const char*> cases[] = {
        {"12345m4569p789s11z", "9p"},     {"123m456p789s11222z", "123m456p789s11222z"},
        {"1133m557p99s11223z", "7p3z"},   {"1133m5557p99s1122z", "555p"},
        {"19m159p19s1234566z", "5p"},     {"1119m19p19s123456z", "111m"},
        {"119m119p19s123456z", "11m11p"}, {"123m456p34s111z AnKan:9999s", "34s111z"},
        {"1111m2349p567s111z", "1111m"},  {"8p1111222234456s", "8p111144s"},
    };
    for (const auto& [text, discards] : cases) {
        const SeatView player = Seat(text);
        EXPECT_EQ(Sorted(GetReachMoveAble(player.teHai, player.furoList)), discards) << text;
    }
}

TEST(Riichi, AgreesWithTheShantenAfterEachDiscard) {
    std::mt19937 random(2);
    for (int round = 0; round < 600; ++round) {
        const HaiList hand = RandomHand(random, 14, 7 + round % 7);
        if (GetBestShantenAll(hand, {}, true) != 0) continue;
        const HaiList allowed = GetReachMoveAble(hand, {});
        for (IHai hai : hand) {
            const HaiList rest = HaiUtility::RemoveHai(hand, {&hai, 1});
            const bool isTenpai = GetBestShantenAll(rest, {}, true) == 0;
            ASSERT_EQ(HaiUtility::Contains(allowed, hai), isTenpai) << Sorted(hand) << " without " << hai;
            ASSERT_EQ(!GetMachiList(hand, {}, hai, true).empty(), isTenpai) << Sorted(hand) << " without " << hai;
        }
    }
}

TEST(DevAnalysis, TheSlowerSearchListsEachSetOfGroupsOnce) {
    // Isolation settles 789p and 5z, so the search has just 11123m to cut, and each of its two
    // readings comes once.
    const auto [only, rest] = KoritsuMentsuSearch(Hand("11123m789p5z"));
    EXPECT_THAT(Texts(GetAllMentsuPaturnNew(only, rest)), ElementsAre("789p 111m|23m|5z", "789p 123m|11m|5z"));
    EXPECT_EQ(MentsuSearchResult(Seat("Pon:111z Chi:123m").furoList, {}).Normalize(), "012/303030/");
}

TEST(DevAnalysis, ShapeTexts) {
    EXPECT_EQ(TeHaiToIndex(Hand("3211m")), "211");
    // A gap of any length, a change of suit and the step between two honours each become a single
    // 0.
    EXPECT_EQ(TeHaiToIndex(Hand("139m1p112z")), "10101010201");
    EXPECT_EQ(ToString(IndexToTeHai("101")), "14m");
    // On the way back a 0 skips two kinds so that the parts cannot touch, and a part that would
    // run past 9 moves to the next suit.
    EXPECT_EQ(ToString(IndexToTeHai("111110211")), "12345m1123p");
    // Forty ones ask for more kinds than there are, and the hand stops at 34 tiles.
    EXPECT_EQ(IndexToTeHai(std::string(40, '1')).size(), 34u);
}

}  // namespace
}  // namespace rules
