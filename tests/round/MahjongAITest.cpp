/*
 * Checks how a computer seat weighs its discards, guesses the danger of tiles, and decides on
 * calls and riichi. Deal builds a table view by hand, and a test may then bend it before it starts
 * a routine. The routines run over several frames and answer through callbacks, so Finish steps
 * the runtime until they are done, and Think, Guess and Choose turn the answer into a plain return
 * value. The look-ahead is held against a slow reference, ValueByReadings; the other results are
 * held against worked numbers or limits.
 */
#include "round/ai/MahjongAI.h"

#include <numeric>
#include <set>

#include "round/ai/HandValue.h"
#include "round/ai/NakiSelect.h"
#include "rules/meld/MentsuText.h"
#include "rules/score/Hora.h"
#include "rules/shanten/ShantenUtil.h"
#include "rules/shanten/SpecialForms.h"
#include "rules/table/TableUtil.h"
#include "rules/tile/HaiText.h"
#include "rules/tile/HaiUtility.h"
#include "support/scene/SceneTest.h"

namespace game::MahjongAI {
namespace {

using namespace rules;
using Offers = std::vector<NakiType>;

/// South thinks, in an East round. Whatever the test does not deal is in the wall.
class Thinking : public SceneTest {
protected:
    static constexpr int kSeat = 1;

    void Deal(const std::string& hand, const std::string& tile, std::vector<const char*> pons = {}) {
        HaiBox box;
        // The whole view is reset, so a test can deal many times, but whatever it changes in the
        // table has to be set after Deal.
        table = {};
        table.playLog.assign(9, {PlayLogType::Tsumo, Hai("1m"), kSeat});
        // The hands rely on both rules: 0 stands for a red five, and one of the calls is worth
        // making only if an open tanyao counts.
        table.settings[SettingType::Akadora] = table.settings[SettingType::Kuitan] = kRuleOn;
        for (int seat = 0; seat < kSeatCount; ++seat) table.seats[seat] = {.fan = Fan(seat), .point = 25000};
        Me().teHai = box.Take(hand);
        // Called tiles live outside teHai, so the hand text has to be three tiles shorter for each
        // pon.
        for (const char* pon : pons) Me().furoList.push_back(Meld(NakiType::Pon, box.Take(pon)));
        last = box.TakeOne(tile);
        table.yama = box.Rest(true);
    }

    SeatView& Me() { return table.seats[kSeat]; }
    HaiList Tehai() { return HaiUtility::With(Me().teHai, last); }
    int NowShanten() { return ShantenUtil::GetBestShantenAll(Tehai(), Me().furoList, true); }

    /// Runs a routine to its end, and counts the frames that it waited.
    void Finish(scene::Routine routine) {
        // frames starts again with each routine, so a test reads it before running the next one. A
        // routine that ends as it starts leaves 0.
        const scene::RoutineHandle handle = runtime->Screen()->StartRoutine(std::move(routine));
        for (frames = 0; handle.IsRunning(); ++frames) Step();
    }

    DahaiThinkResults Think() {
        DahaiThinkResults results;
        // The callback may write to a local by reference because Finish returns only after the
        // routine has ended.
        Finish(DahaiThink(table, kSeat, NowShanten(), last, Me().IsMenzen(), [&](auto found) { results = found; }));
        return results;
    }

    IdCount Guess() {
        IdCount danger{};
        Finish(MentsuModelGuess(table, kSeat, kFoldSimulations, [&](const IdCount& found) { danger = found; }));
        return danger;
    }

    NakiType Choose(const Offers& offers, const AIParameters* level = nullptr) {
        // Collecting the answers in a list shows a routine that answers twice, and at(0) throws if
        // it never answered.
        Offers answers;
        Finish(NakiSelect(table, kSeat, level, offers, last, [&](NakiType answer) { answers.push_back(answer); }));
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    /// The value of a discard toward four melds, the slow way: by listing every reading after every draw.
    float ValueByReadings(IHai discard) {
        const HaiList kept = HaiUtility::RemoveHai(Tehai(), {&discard, 1});
        const IdCount unseen = CreateIDCount(MahjongUtil::GetUnOpenhaiList(table, kSeat));
        float sum = -GetHaiPoint(discard, table, kSeat);
        // The walk goes one number past each end on purpose, since numbers that are no tile add 13
        // as well. IsValid is asked first, which keeps unseen from being read at -1.
        for (int id = -1; id <= kIdCount; ++id) {
            const IHai drawn = IHai::FromId(id);
            if (!drawn.IsValid() || unseen[id] == 0) {
                sum += 13;
                continue;
            }
            std::vector<MentsuCombination> readings;
            std::string error;
            const int shanten =
                ShantenUtil::GetBestShantenAllPaturn(HaiUtility::With(kept, drawn), Me().furoList, readings, false);
            if (shanten != kShantenComplete) {
                // A draw counts by its unseen copies. One that brings the hand a step nearer, with
                // a feature value of 20 and three copies left, adds (0.2 + 1) * 3 = 3.6.
                sum += (0.01f * GetFeatureValue(table, kSeat, readings, shanten) + float(NowShanten() - shanten)) *
                       float(unseen[id]);
            } else {
                const Agari agari{table, kSeat, AgariType::Tsumo, Me().IsMenzen(), true};
                const auto score = MahjongUtil::IsHora(kept, drawn, agari, error);
                // One copy is taken off for a win: 2000 points with three copies left add 4000,
                // and the last copy adds 0. A complete hand without a yaku has no score and costs
                // 13.
                sum += score ? float(score->point * (unseen[id] - 1)) : -13;
            }
        }
        return sum;
    }

    TableView table;
    // The tile beside the hand: the seat's own draw when it discards, the tile on offer when it
    // may call.
    IHai last;
    int frames = 0;
};

TEST_F(Thinking, TheLookAheadGivesExactlyWhatListingTheReadingsGives) {
    const struct {
        const char *hand, *tile;
        std::vector<const char*> pons;
    } cases[] = {
        {"1345m2068p379s12z", "7z"},
        {"147m258p369s2345z", "5m"},
        {"234m34067p55s789s", "1z"},
        {"3344455566778m", "1p"},
        {"123m45p99s678s", "1z", {"222p"}},  // A win without a yaku.
        {"1m23p234s7z", "7z", {"111m", "222z"}},
    };
    for (const auto& [hand, tile, pons] : cases) {
        Deal(hand, tile, pons);
        table.doraHaiList = Hand("55p2z");
        const DahaiThinkResults results = Think();
        ASSERT_EQ(results.size(), Tehai().size());
        for (const DahaiThinkResult& result : results) {
            EXPECT_EQ(result.targetMode, HoraTargetMode::mentsu4) << hand;
            // The floats are compared exactly, and float sums depend on their order, so
            // ValueByReadings has to add in the same order and precision as the routine.
            EXPECT_EQ(result.point, ValueByReadings(result.hai)) << hand << " without " << result.hai;
        }
    }
}

TEST_F(Thinking, EveryNumberThatCannotBeDrawnAddsThirteen) {
    Deal("1345m2068p379s12z", "7z");
    table.yama.clear();
    // Deal gives the other seats no tiles, so without the wall nothing is unseen. Each of the 52
    // numbers adds 13, and the first tile has no value of its own to subtract.
    EXPECT_EQ(Think().front().point, 52 * 13);
}

// One case for each target. In the second, a third 1z cannot serve seven pairs, and dropping it
// leaves six pairs waiting on 2z; in the third, 5m is the one tile that thirteen orphans cannot
// use.
TEST_F(Thinking, TheBestDiscardKeepsTheHandTenpai) {
    const struct {
        const char *hand, *tile, *discard;
        HoraTargetMode mode;
    } cases[] = {
        {"234m34567p55s789s", "1z", "1z", HoraTargetMode::mentsu4},
        {"1133m5577p99s112z", "1z", "1z", HoraTargetMode::chitoitsu},
        {"159m19p19s123456z", "7z", "5m", HoraTargetMode::kokushimuso},
    };
    for (const auto& [hand, tile, discard, mode] : cases) {
        Deal(hand, tile);
        const DahaiThinkResult best = DahaiThinkResult::GetBest(Think()).value();
        EXPECT_EQ(ToString(best.hai), discard);
        EXPECT_EQ(best.targetMode, mode);
    }
}

TEST_F(Thinking, CopiesAreWeighedOnceAndFixedTilesNever) {
    Deal("234m34567p55s789s", "2m");
    const DahaiThinkResults results = Think();
    // The first and the last tile are both 2m. The second copy takes over the value without being
    // worked out, which its horaRate of 0 gives away.
    EXPECT_EQ(results.back().point, results.front().point);
    EXPECT_GT(results.front().horaRate, 0);
    EXPECT_EQ(results.back().horaRate, 0);
    // Fourteen tiles of twelve kinds, each tried with 34 draws, make 408 steps; at 60 a frame that
    // is 6 waits.
    EXPECT_EQ(frames, 12 * 34 / 60);

    for (IHai& hai : Me().teHai) hai.SetIsFixed(true);
    EXPECT_THAT(Think(), testing::ElementsAre(testing::Field(&DahaiThinkResult::hai, last)));
    // With the drawn tile fixed too there is nothing to discard, and GetBest gives an empty
    // optional.
    last.SetIsFixed(true);
    EXPECT_FALSE(DahaiThinkResult::GetBest(Think()));
}

TEST_F(Thinking, ResultsAreRankedByThousandthsAndTiesBrokenAtRandom) {
    const auto compare = [](float a, float b) { return DahaiThinkResult::Sort({.point = a}, {.point = b}); };
    // Values are cut, not rounded, to thousandths: both become 5001. The greater value sorts
    // first, and the sign must hold even for 3e6, whose thousandths no longer fit in 32 bits.
    EXPECT_EQ(compare(5.0012f, 5.0018f), 0);
    EXPECT_LT(compare(5.0021f, 5.0018f), 0);
    EXPECT_GT(compare(-3e6f, 3e6f), 0);

    const DahaiThinkResults results{{Hai("1m"), 2}, {Hai("2m"), 1}, {Hai("3m"), 2}};
    std::set<std::string> chosen;
    // If both are equally likely, 40 picks miss one of them about once in 2^39 runs.
    for (int round = 0; round < 40; ++round) chosen.insert(ToString(DahaiThinkResult::GetBest(results)->hai));
    EXPECT_THAT(chosen, testing::ElementsAre("1m", "3m"));
}

TEST_F(Thinking, HandValues) {
    Deal("111m0678p89s1122z", "7z");
    table.doraHaiList = Hand("55p");
    // doraHaiList names the dora themselves: red counts one and the doubled 5p two, at 0.001 each.
    EXPECT_FLOAT_EQ(GetHaiPoint(Hai("0p"), table, kSeat), 0.003f);
    EXPECT_EQ(GetHaiPoint(Hai("7z"), table, kSeat), 0);

    const auto readings = ShantenUtil::GetAllMentsuPaturn(Tehai(), {}, true);
    // Twice the longest group, five honours, five simples; a red five, a double dora, four valued winds.
    EXPECT_EQ(GetFeatureValue(table, kSeat, readings, 1), 2 * 4 + 5 + 5 + 2 * (1 + 2 + 4));
    EXPECT_EQ(GetFeatureValue(table, kSeat, readings, 0), 0);
    // A triplet, a run, two pairs with two copies left, and an edge wait on four.
    EXPECT_FLOAT_EQ(GetMentsuPoint(readings, CreateIDCount(table.yama), 1), 0.1f * (40 + 20 + 2 * 0.8f * 2 + 0.5f * 4));
}

TEST_F(Thinking, TheGuessFearsMiddleTilesAndTrustsDiscards) {
    Deal("1345m2068p379s12z", "7z");
    for (SeatView& player : table.seats) player.daHaiAllList = Hand("4s");
    // Seats 0 and 2 are safe on 3z through genbutsuHai and seat 3 through its own discards, so
    // both sources have to be heeded for the danger to be 0.
    table.seats[0].genbutsuHai = table.seats[2].genbutsuHai = table.seats[3].daHaiAllList = Hand("4s3z");
    const IdCount danger = Guess();
    EXPECT_EQ(frames, 8);
    EXPECT_EQ(danger[Hai("4s").Id()], 0);
    EXPECT_EQ(danger[Hai("3z").Id()], 0);
    EXPECT_GT(danger[Hai("6m").Id()], 2 * danger[Hai("4z").Id()]);

    table.settings[SettingType::FuritenAgari] = kRuleOn;
    // With wins in furiten allowed, a seat's own discard no longer rules out its waits, so 4s
    // becomes dangerous.
    const IdCount withoutFuriten = Guess();
    EXPECT_GT(withoutFuriten[Hai("4s").Id()], 0);
    EXPECT_GT(withoutFuriten[Hai("1s").Id()], 1.5 * danger[Hai("1s").Id()]) << "the wait on 1s and 4s is dropped whole";
}

TEST_F(Thinking, TheGuessBuildsNoHandThatTheUnseenTilesCannotMake) {
    const auto total = [&](const char* unseen) {
        table.yama = Hand(unseen);
        const IdCount danger = Guess();
        return std::accumulate(danger.begin(), danger.end(), 0);
    };
    Deal("1345m2068p379s12z", "7z");
    EXPECT_EQ(total(""), 0);
    EXPECT_EQ(total("123456789s"), 0);
    EXPECT_EQ(total("1199s"), 0);
    // Four triplets leave just the pair to find. Then 11s is enough for every simulated hand of
    // seat 0, while the other seats still cannot build one.
    for (const char* pon : {"333z", "444z", "555z", "666z"}) {
        table.seats[0].furoList.push_back(Meld(NakiType::Pon, Hand(pon)));
    }
    EXPECT_EQ(total("11s"), 8 * kFoldSimulations);
}

TEST_F(Thinking, TheSeatsImaginedHandsShareTheUnseenTiles) {
    Deal("1345m2068p379s12z", "7z");
    // With three melds called, a seat needs one more and a pair, and 123s with 77z makes exactly
    // one such hand.
    table.yama = Hand("123s77z");
    for (int other = 0; other < kSeatCount; ++other) {
        if (other != kSeat) table.seats[other].furoList.assign(3, Meld(NakiType::Pon, Hand("555z")));
    }
    // A wait on a run marks both of its ends: 23s marks 1s and 4s, and 12s marks 3s and the number
    // below 1s. Taking off the ends that lie outside the wall leaves one mark a sample.
    const auto samples = [](const IdCount& danger) {
        const int farWaits = danger[Hai("4s").Id()] + danger[Hai("1s").Id() - 1];
        return std::accumulate(danger.begin(), danger.end(), 0) - farWaits;
    };
    const IdCount danger = Guess();
    EXPECT_EQ(samples(danger), 8 * kFoldSimulations) << "the tiles fill one hand, not three";
    EXPECT_EQ(danger[Hai("4s").Id()], danger[Hai("1s").Id()]);
}

TEST(MentsuGetCheck, TakesAWholeGroupOrNothing) {
    IdCount unseen = CreateIDCount(Hand("11223m"));
    const IMentsu run = Meld(NakiType::Chi, Hand("123m"));
    EXPECT_TRUE(MentsuGetCheck(unseen, run));
    // The counts left are 1m and 2m. The second run lacks its 3m, and the two tiles that are there
    // must not be used up by the failed try.
    EXPECT_FALSE(MentsuGetCheck(unseen, run));
    EXPECT_EQ(unseen, CreateIDCount(Hand("12m")));
}

TEST_F(Thinking, AWinIsTakenAtOnceAndTheWeakestLevelHasWhims) {
    // At 100 the whim is certain, so chance plays no part in the answers. It still gives way to a
    // win, and it cannot call when nothing is offered.
    const AIParameters whimsical{.nakiNoize = 100};
    Deal("1345m2068p379s12z", "2m");
    EXPECT_EQ(Choose({NakiType::TsumoAgari, NakiType::Reach}, &whimsical), NakiType::TsumoAgari);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(Choose({NakiType::Chi}, &whimsical), NakiType::Chi);
    EXPECT_EQ(Choose({NakiType::Chi}, &AIParameterTable::GetAIParaMeters(1)), NakiType::NakiPass);
    EXPECT_EQ(Choose({}, &whimsical), NakiType::NakiPass);
}

TEST_F(Thinking, RiichiNeedsMoreValueTheMoreSeatsAreInIt) {
    const struct {
        int inReach, turnCount;
        float point;
        bool wants;
    } cases[] = {{0, 5, 2999, false},   {0, 6, 2999, true},  {0, 6, 1999, false},
                 {0, 1, 100000, false}, {1, 6, 9999, false}, {1, 6, 10000, true},
                 {2, 6, 29999, false},  {2, 6, 30000, true}, {3, 6, 99999, false}};
    // With nobody in riichi a hand of 2999 is enough from the sixth turn, but 1999 is not; one
    // seat in riichi raises the bar to 10000, two to 30000, and against three even 99999 is
    // refused.
    for (const auto& [inReach, turnCount, point, wants] : cases) {
        Deal("234m34567p55s789s", "1z");
        Me().turnCount = turnCount;
        for (int other = 1; other <= inReach; ++other) table.seats[(kSeat + other) % kSeatCount].reach = true;
        EXPECT_EQ(WantsReach(table, kSeat, point), wants) << inReach << " in riichi, value " << point;
        EXPECT_TRUE(WantsReach(table, 0, point)) << "the dealer always does";
    }
}

TEST_F(Thinking, NoRiichiLateInTheHandOrInACloseLastHand) {
    Deal("234m34567p55s789s", "1z");
    table.Turn = 13;
    EXPECT_EQ(Choose({NakiType::Reach}), NakiType::Reach);
    table.isOras = true;
    // At 25999 the seat leads the others by 999, and the stick of 1000 would leave it 24999,
    // behind them. At 24000 there is no lead to lose.
    Me().point = 25999;
    EXPECT_EQ(Choose({NakiType::Reach}), NakiType::NakiPass);
    Me().point = 24000;
    EXPECT_EQ(Choose({NakiType::Reach}), NakiType::Reach);
    // The score is the one that was just accepted, so the refusal comes from Turn alone; the lower
    // number is the later point in the hand.
    table.Turn = 12;
    EXPECT_EQ(Choose({NakiType::Reach}), NakiType::NakiPass);
}

TEST_F(Thinking, ACallMustBringTheHandNearerAndBeWorthOpeningIt) {
    const struct {
        const char *hand, *tile;
        std::vector<const char*> pons;
        bool calls;
        const char* why;
    } cases[] = {
        {"1348m268p379s177z", "7z", {}, true, "a dragon"},
        {"1348m268p379s122z", "2z", {}, true, "the seat's wind"},
        {"1348m268p379s133z", "3z", {}, false, "a closed hand far from tenpai"},
        {"234m34067p2255s1z", "2s", {}, true, "tenpai with a good hand"},
        {"123m34789p1199s1z", "9s", {}, false, "tenpai without a yaku"},
        {"1348m26p37s33z", "3z", {"999p"}, true, "an open hand"},
        {"1348m26p3s777z", "7z", {"999p"}, false, "no nearer"},
        {"1m3s77z", "7z", {"999p", "222s", "444m"}, false, "a fourth meld"},
    };
    for (const auto& [hand, tile, pons, calls, why] : cases) {
        Deal(hand, tile, pons);
        // Chi is offered each time as well, so a good call has to be picked as the right kind and
        // not merely accepted.
        EXPECT_EQ(Choose({NakiType::Pon, NakiType::Chi}), calls ? NakiType::Pon : NakiType::NakiPass) << why;
    }
}

}  // namespace
}  // namespace game::MahjongAI
