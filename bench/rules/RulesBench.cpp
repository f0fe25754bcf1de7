/*
 * Times the shanten search, the scoring of a win, and the searches for riichi discards, waits and
 * readings, over hands of 14 tiles. Two generators with a fixed seed supply random and complete
 * hands, and two hands crowded into one suit stand for heavy input. Nearly every benchmark goes
 * through one loop that warms up first; the exception times the cold search, so it has to run
 * before the others.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "rules/score/Hora.h"
#include "rules/shanten/ShantenUtil.h"
#include "rules/tile/HaiText.h"
#include "rules/tile/HaiUtility.h"

namespace {

using namespace rules;

constexpr std::size_t kHandCount = 1 << 14;
constexpr const char* kHeavyHand = "33444555667789m";

std::vector<HaiList> RandomHands() {
    std::mt19937 random(1);
    HaiList wall = HaiBox().Rest(true);
    std::vector<HaiList> hands(kHandCount);
    for (HaiList& hand : hands) {
        // Tiles are dealt without replacement, so a hand can't hold more copies of a kind than the
        // wall does.
        std::ranges::shuffle(wall, random);
        hand.assign(wall.begin(), wall.begin() + 14);
    }
    return hands;
}

/// Closed complete hands, mostly of runs as in play, in random order: the last tile is the winning one.
std::vector<HaiList> WinningHands() {
    std::mt19937 random(1);
    std::vector<HaiList> hands;
    while (hands.size() < kHandCount) {
        const auto anyKind = [&] { return MahjongUtil::HaiTypeList[random() % kKindCount]; };
        // The pair comes first; each accepted set adds three tiles, so the sizes go 2, 5, 8, 11,
        // 14 and the loop ends exactly on 14.
        HaiList kinds(2, anyKind());
        while (kinds.size() < 14) {
            const int id = anyKind().Id();
            const int step = random() % 5 == 0 ? 0 : 1;
            // Step 0 makes a triplet and step 1 a run. A run that would leave its suit is dropped
            // and both kind and step are drawn again, so triplets end up as more than a fifth of
            // the sets.
            if (!IHai::FromId(id + step).IsValid() || !IHai::FromId(id + 2 * step).IsValid()) continue;
            for (int place = 0; place < 3; ++place) kinds.push_back(IHai::FromId(id + place * step));
        }
        std::ranges::shuffle(kinds, random);
        // Sets are drawn independently and may together use a kind too often; such a hand is
        // thrown away whole.
        if (std::ranges::max(CreateIDCount(kinds)) <= kCopyCount) hands.push_back(Hand(ToString(kinds)));
    }
    return hands;
}

/// Times `judge` over the hands, after one pass that fills the remembered suits.
void Measure(benchmark::State& state, const std::vector<HaiList>& hands, auto judge) {
    // `hands` must not be empty, as the timed loop reads the first one unconditionally.
    for (const HaiList& hand : hands) judge(hand);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(judge(hands[next]));
        if (++next == hands.size()) next = 0;
    }
}

void Shanten(benchmark::State& state, bool full) {
    Measure(state, RandomHands(), [full](HaiSpan hand) { return ShantenUtil::GetBestShantenAll(hand, {}, full); });
}

/// A seat in riichi, so that every complete hand is scored.
void Hora(benchmark::State& state, const std::vector<HaiList>& hands, AgariType type) {
    TableView table;
    table.seats[0] = {.fan = Fan::Nan, .reach = true, .daHaiAllList = Hand("1234567z")};
    table.playLog.assign(40, {PlayLogType::Tsumo, Hai("1m"), 0});
    table.doraHaiList = table.uraDoraHai = Hand("5p");
    std::string error;
    Measure(state, hands, [&](HaiSpan hand) {
        // The judge splits the 14 tiles into 13 held and the last as the winning one, so the order
        // within a hand matters.
        return MahjongUtil::IsHora(hand.first(13), hand.back(), {table, 0, type, true}, error);
    });
}

/// What meeting such a suit for the first time costs.
void HeavyHandFirstShanten(benchmark::State& state) {
    const HaiList hand = Hand(kHeavyHand);
    for (auto _ : state) benchmark::DoNotOptimize(ShantenUtil::GetBestShantenAll(hand, {}, true));
}

void HeavyHandRiichiDiscards(benchmark::State& state) {
    Measure(state, {Hand(kHeavyHand)}, [](HaiSpan hand) { return ShantenUtil::GetReachMoveAble(hand, {}); });
}

void HeavyHandWaits(benchmark::State& state) {
    Measure(state, {Hand(kHeavyHand)}, [](HaiSpan hand) { return ShantenUtil::GetMachiList(hand, {}, hand[0], true); });
}

void HeavyHandEveryReading(benchmark::State& state) {
    Measure(state, {Hand(kHeavyHand)}, [](HaiSpan hand) { return ShantenUtil::GetAllMentsuPaturn(hand, {}, true); });
}

// Registered first and run once: a second iteration, or another benchmark before it, would find
// the suit already remembered.
BENCHMARK(HeavyHandFirstShanten)->Iterations(1);
BENCHMARK_CAPTURE(Shanten, exhaustive, true);
BENCHMARK_CAPTURE(Shanten, pruned, false);
// The captured arguments are evaluated when the benchmark runs, outside the timed loop.
BENCHMARK_CAPTURE(Hora, tsumo, WinningHands(), AgariType::Tsumo);
BENCHMARK_CAPTURE(Hora, ron, WinningHands(), AgariType::Ron);
BENCHMARK_CAPTURE(Hora, incomplete, RandomHands(), AgariType::Ron);
BENCHMARK_CAPTURE(Hora, heavy, {Hand("22233344455566m")}, AgariType::Ron);
BENCHMARK(HeavyHandRiichiDiscards);
BENCHMARK(HeavyHandWaits);
BENCHMARK(HeavyHandEveryReading);

}  // namespace
