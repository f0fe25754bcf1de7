/*
 * Scores one winning hand for each question. Answer fills a table from the question, has MakeLog
 * invent a course of play that bears out the flags, and passes both to MahjongUtil::IsHora, whose
 * result Describe turns into JSON. The order in Answer matters: the rules decide whether fives may
 * be red, so they are read before the tiles, and the seat's wind must be set before ReadFlags asks
 * whether the winner is the dealer. A hand that does not win is answered with a "point" of 0, not
 * with an error.
 */
#include <QJsonDocument>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include "JsonLines.h"
#include "ReadHand.h"
#include "Verbs.h"
#include "rules/score/Hora.h"
#include "rules/table/TableUtil.h"
#include "store/saved/HouseRules.h"

namespace check {
namespace {

using namespace rules;
using Flags = std::set<QString>;

// The winner always has index 0, whatever its wind. The log needs just one more seat, to play
// before the winner or to give up the winning tile.
constexpr int kWinner = 0;
constexpr int kOther = 1;

/// The win comes on the seat's first draw, or before it, and nobody has called.
const Flags kFirstTurn{"Tenho", "Chiho", "ShisanPuto", "Renho"};

/// Refuses a flag that no log could earn for such a win.
Flags ReadFlags(const QJsonObject& question, bool tsumo, const SeatView& winner) {
    const bool isDealer = winner.IsDealer();
    // Whether each flag fits this way of winning and this seat. A dealer's tsumo may have Tenho,
    // but not Chiho, Renho, Houtei or Chankan.
    const std::map<QString, bool> fits{
        {"Reach", true},       {"DoubleReach", true},          {"Ippatsu", true},
        {"Haitei", tsumo},     {"RinshanKaiho", tsumo},        {"Houtei", !tsumo},
        {"Chankan", !tsumo},   {"Tenho", tsumo && isDealer},   {"Chiho", tsumo && !isDealer},
        {"ShisanPuto", tsumo}, {"Renho", !tsumo && !isDealer},
    };
    Flags flags;
    for (const QJsonValue& value : ListOf(question, "flags")) {
        const QString flag = value.toString();
        // Comes before at(), which would throw for an unknown name without saying which one.
        if (!fits.contains(flag)) throw std::invalid_argument("no such flag: \"" + flag.toStdString() + '"');
        if (!fits.at(flag)) throw std::invalid_argument(flag.toStdString() + " does not fit tsumo and seat");
        if (kFirstTurn.contains(flag) && !winner.furoList.empty()) {
            throw std::invalid_argument(flag.toStdString() + " does not fit a hand with melds");
        }
        flags.insert(flag);
    }
    return flags;
}

/// Open tanyao, red fives and ura dora, and no other rule, unless the question's "rules" gives other values.
RuleValues ReadRules(const QJsonObject& question) {
    RuleValues values;
    for (SettingType rule : {SettingType::Kuitan, SettingType::Akadora, SettingType::Uradora}) values[rule] = kRuleOn;
    const QJsonObject named = ObjectOf(question, "rules");
    for (auto entry = named.begin(); entry != named.end(); ++entry) {
        const std::string name = entry.key().toStdString();
        const auto catalogue = store::HouseRules();
        const auto rule = std::ranges::find(catalogue, name, [](const store::HouseRule& rule) { return rule.name; });
        if (rule == catalogue.end()) throw std::invalid_argument("no such rule: \"" + name + '"');
        // NaN equals nothing, so a value that is not a number matches no option and is refused
        // below.
        const double value = entry.value().toDouble(std::nan(""));
        const auto option = std::ranges::find(rule->options, value, &store::RuleOption::value);
        if (option == rule->options.end()) {
            // A JSON document holds an array or an object, so the bare value is wrapped in an
            // array and the brackets are cut off again: [7] gives 7.
            const QByteArray text = QJsonDocument(QJsonArray{entry.value()}).toJson(QJsonDocument::Compact);
            throw std::invalid_argument(name + " has no option " + text.mid(1, text.size() - 2).toStdString());
        }
        values[rule->type] = option->value;
    }
    return values;
}

// The tiles are not taken from the question's box, so they use up no copies that the hand may
// need. The list holds the converted tiles, not the ones written in the question.
HaiList ReadDora(const QJsonObject& question, const char* key) {
    HaiList dora = Hand(TextOf(question, key));
    for (IHai& hai : dora) hai = MahjongUtil::DoraToDoraHyouji(hai);
    return dora;
}

/// A short course of the hand that ends in the win and earns just what the flags name.
std::vector<PlayLog> MakeLog(const Flags& flags, bool tsumo, bool isDealer, IHai win) {
    using enum PlayLogType;
    std::vector<PlayLog> log;
    const auto add = [&](int seat, std::initializer_list<PlayLogType> types) {
        // Each entry carries the winning tile, whatever the action; what sets the entries apart is
        // their type, seat and order.
        for (PlayLogType type : types) log.push_back({type, win, seat});
    };
    // The winner has no turn before the win here. Chiho gives the other seat's draw and discard,
    // then the winner's draw; Renho ends at that discard, and Tenho is the winner's draw alone.
    if (std::ranges::any_of(kFirstTurn, [&flags](const QString& flag) { return flags.contains(flag); })) {
        if (!isDealer) add(kOther, {Tsumo, Dahai});
        if (tsumo) add(kWinner, {Tsumo});
        return log;
    }

    // An ordinary turn ahead of the riichi, which keeps it from counting as a double one.
    if (!flags.contains("DoubleReach")) add(kWinner, {Tsumo, Dahai});
    if (flags.contains("Reach") || flags.contains("DoubleReach")) add(kWinner, {Tsumo, Reach, Dahai});
    // One more turn of the winner between riichi and win, which spoils ippatsu. With Reach and
    // Ippatsu on a ron, the log is draw, discard, draw, riichi, discard, then the other seat's
    // draw and discard.
    if (!flags.contains("Ippatsu")) add(kWinner, {Tsumo, Dahai});
    // The kan has to stand directly before the winning draw that is added next.
    if (flags.contains("RinshanKaiho")) add(kWinner, {Tsumo, AnKan});
    if (tsumo) {
        add(kWinner, {Tsumo});
    } else {
        add(kOther, {Tsumo, flags.contains("Chankan") ? KaKan : Dahai});
    }
    return log;
}

QJsonObject Describe(const TensuInfo& score) {
    QStringList names;
    for (const YakuBase& yaku : score.matchiYakuList) {
        const std::string_view name = yaku.IsYakuman() ? ToString(yaku.YakuManName()) : ToString(yaku.YakuName());
        names << QString::fromUtf8(name);
    }
    // Makes the answer independent of the order in which the yaku were found.
    names.sort();
    return {{"point", score.point},
            {"han", score.hanPoint},
            {"fu", score.fuPoint},
            {"yaku", QJsonArray::fromStringList(names)}};
}

QJsonObject Answer(const QJsonObject& question) {
    TableView table;
    table.settings = ReadRules(question);
    table.Honba = CountOf(question, "honba");
    table.RenchanOyaCount = CountOf(question, "streak");
    const bool akadora = table.settings.IsOn(SettingType::Akadora);

    HaiBox box;
    // A reference into the table: what is set on the winner below is also seen through the table.
    SeatView& winner = table.seats[kWinner] = ReadHand(question, box, akadora);
    // ReadHand lets through anything from 1 to 14 tiles. Here the winning tile comes separately,
    // so the rest must be exactly 13.
    if (SizeOf(winner) != 13) throw std::invalid_argument("the hand and the melds must come to 13 tiles");
    const IHai win = Colour(box.TakeOne(TextOf(question, "win")), akadora);
    const bool tsumo = FlagOf(question, "tsumo");
    winner.fan = static_cast<Fan>(IndexOf(question, "seat", kSeatCount));
    const Flags flags = ReadFlags(question, tsumo, winner);

    winner.reach = flags.contains("Reach") || flags.contains("DoubleReach");
    table.Ba = static_cast<Fan>(IndexOf(question, "round", kSeatCount));
    table.doraHaiList = ReadDora(question, "dora");
    // Read even when the rule is off, so that a field of the wrong type is still reported.
    const HaiList ura = ReadDora(question, "ura");
    if (table.settings.IsOn(SettingType::Uradora)) table.uraDoraHai = ura;  // None is turned over without the rule.
    table.playLog = MakeLog(flags, tsumo, winner.IsDealer(), win);
    // No tiles are left for either flag; for other wins the turn keeps its initial value.
    if (flags.contains("Haitei") || flags.contains("Houtei")) table.Turn = 0;

    std::string refusal;
    const Agari agari{table, kWinner, tsumo ? AgariType::Tsumo : AgariType::Ron, winner.IsMenzen()};
    std::optional<TensuInfo> score = MahjongUtil::IsHora(winner.teHai, win, agari, refusal);
    // ShisanPuto is no regular winning shape, so a tsumo that IsHora turns down gets this second
    // try.
    if (!score && tsumo) score = MahjongUtil::ShisanPutoHora(winner.teHai, win, table, kWinner);
    return score ? Describe(*score) : QJsonObject{{"point", 0}};
}

}  // namespace

int Score(const QStringList& arguments) {
    return AnswerLines(arguments, Answer);
}

}  // namespace check
