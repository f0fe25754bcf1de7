/*
 * Plays whole games and prints a line for each hand, or replays recorded hands and answers with
 * the points they end in. Both verbs take the result from Settlement, so "after" and
 * "depositAfter" of a played hand can be compared directly with those of its replay. The game
 * state and the current record are reached through static accessors, not through the table, so
 * they must be read before the next hand replaces them.
 */
#include <QCommandLineParser>
#include <iostream>

#include "JsonLines.h"
#include "Verbs.h"
#include "round/selfplay/BareTable.h"
#include "rules/score/Hora.h"

namespace check {
namespace {

using game::MahjongManager;

QJsonArray ToJson(const game::SeatPoints& points) {
    return {points[0], points[1], points[2], points[3]};
}

QJsonObject Settlement() {
    const game::GameState& state = MahjongManager::State();
    return {{"after", ToJson(state.PlayerPoint)}, {"depositAfter", state.KyotakuPoint}};
}

/// The record does not hold the dealer's streak, which the eighth win in a row needs: it is printed beside it.
void PrintHand(const game::BareTable& bare, int game) {
    const game::ReproductionKyokuData& record = game::ReproductionManager::Data();
    // The points after the hand come from the live state, those before it from the record.
    QJsonObject line = Settlement();
    line["game"] = game;
    line["record"] = record.GetStringFormat();
    line["streak"] = bare.Table().RenchanAtStart();
    line["before"] = ToJson(record.playerPoint);
    line["depositBefore"] = record.kyotakuPoint;
    PrintLine(line);
}

QJsonObject ReplayOne(game::BareTable& bare, const QString& text, int streak) {
    game::ReproductionKyokuData record;
    // Zero means that the record was loaded. Only kImpossibleRecord comes with a fault to tell;
    // for other codes the answer gives the number.
    if (const int code = record.Load(text)) {
        const bool parsed = code == game::ReproductionKyokuData::kImpossibleRecord;
        return {{"error", parsed ? *record.FindFault() : QString("not a hand record (code %1)").arg(code)}};
    }
    // A replay takes the eighth win from the published entry that it came from, which shows a single yakuman.
    if (streak >= rules::kWinsBeforeParenchan) record.paifuPicUpDto = game::PaifuPicUpSource{.han = 0};
    bare.StartReplay(record);
    if (bare.FinishHand()) return Settlement();
    const int action = game::ReproductionManager::Data().NowIndex();
    return {{"error", QString("action %1 does not fit the hand: %2").arg(action).arg(bare.Table().ReplayFault())}};
}

}  // namespace

int Play(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOptions({{"games", "", "N", "1"}, {"seed", "", "S", "1"}, {"random-rules", ""}});
    // The parser expects the program's name first, so "play" stands in for it. Unlike process(),
    // parse() leaves the printing of errors and the exit to the caller.
    const bool parsed = parser.parse(QStringList("play") + arguments);
    bool gamesOk = false;
    bool seedOk = false;
    const int games = parser.value("games").toInt(&gamesOk);
    const qint64 seed = parser.value("seed").toLongLong(&seedOk);
    // Zero games are allowed, and print nothing.
    if (!parsed || !parser.positionalArguments().isEmpty() || !gamesOk || games < 0 || !seedOk) {
        std::cerr << "usage: miruteo-check play --games N --seed S [--random-rules]\n";
        return kUsageExitCode;
    }

    // Just the lower 32 bits of the seed count: 4294967297 plays the same games as 1.
    game::BareTable bare(static_cast<std::uint32_t>(seed));
    for (int game = 0; game < games; ++game) {
        if (parser.isSet("random-rules")) game::BareTable::RandomizeRules();
        // The stuck hand goes to standard error, which keeps standard output to whole hands, and
        // the exit code 1 differs from that of wrong usage.
        if (bare.PlayGame([&bare, game] { PrintHand(bare, game); })) continue;
        std::cerr << "the table is stuck: " << game::ReproductionManager::Data().GetStringFormat().toStdString()
                  << '\n';
        return 1;
    }
    return 0;
}

int Replay(const QStringList& arguments) {
    // One table serves all the questions, each of which starts its own replay on it.
    game::BareTable bare;
    return AnswerLines(arguments, [&](const QJsonObject& question) {
        return ReplayOne(bare, QString::fromStdString(TextOf(question, "record")), CountOf(question, "streak"));
    });
}

}  // namespace check
