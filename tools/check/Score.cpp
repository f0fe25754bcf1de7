#include <map>
#include <set>
#include <stdexcept>

#include "JsonLines.h"
#include "ReadHand.h"
#include "Verbs.h"
#include "rules/score/Hora.h"
#include "rules/table/TableUtil.h"

namespace check {
namespace {

using namespace rules;
using Flags = std::set<QString>;

constexpr int kWinner = 0;
constexpr int kOther = 1;

/// Refuses a flag that no log could earn for such a win.
Flags ReadFlags(const QJsonObject& question, bool tsumo, bool isDealer) {
    const std::map<QString, bool> fits{
        {"Reach", true},     {"DoubleReach", true},        {"Ippatsu", true},
        {"Haitei", tsumo},   {"RinshanKaiho", tsumo},      {"Houtei", !tsumo},
        {"Chankan", !tsumo}, {"Tenho", tsumo && isDealer}, {"Chiho", tsumo && !isDealer},
    };
    Flags flags;
    for (const QJsonValue& value : ListOf(question, "flags")) {
        const QString flag = value.toString();
        if (!fits.contains(flag)) throw std::invalid_argument("no such flag: \"" + flag.toStdString() + '"');
        if (!fits.at(flag)) throw std::invalid_argument(flag.toStdString() + " does not fit tsumo and seat");
        flags.insert(flag);
    }
    return flags;
}

HaiList ReadDora(const QJsonObject& question, const char* key) {
    HaiList dora = Hand(TextOf(question, key));
    for (IHai& hai : dora) hai = MahjongUtil::DoraToDoraHyouji(hai);
    return dora;
}

/// A short course of the hand that ends in the win and earns just what the flags name.
std::vector<PlayLog> MakeLog(const Flags& flags, bool tsumo, IHai win) {
    using enum PlayLogType;
    std::vector<PlayLog> log;
    const auto add = [&](int seat, std::initializer_list<PlayLogType> types) {
        for (PlayLogType type : types) log.push_back({type, win, seat});
    };
    if (flags.contains("Tenho") || flags.contains("Chiho")) {
        if (flags.contains("Chiho")) add(kOther, {Tsumo, Dahai});
        add(kWinner, {Tsumo});
        return log;
    }

    if (!flags.contains("DoubleReach")) add(kWinner, {Tsumo, Dahai});
    if (flags.contains("Reach") || flags.contains("DoubleReach")) add(kWinner, {Tsumo, Reach, Dahai});
    if (!flags.contains("Ippatsu")) add(kWinner, {Tsumo, Dahai});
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
    names.sort();
    return {{"point", score.point},
            {"han", score.hanPoint},
            {"fu", score.fuPoint},
            {"yaku", QJsonArray::fromStringList(names)}};
}

QJsonObject Answer(const QJsonObject& question) {
    HaiBox box;
    TableView table;
    SeatView& winner = table.seats[kWinner] = ReadHand(question, box);
    if (SizeOf(winner) != 13) throw std::invalid_argument("the hand and the melds must come to 13 tiles");
    const IHai win = box.TakeOne(TextOf(question, "win"));
    const bool tsumo = FlagOf(question, "tsumo");
    winner.fan = static_cast<Fan>(IndexOf(question, "seat", kSeatCount));
    const Flags flags = ReadFlags(question, tsumo, winner.IsDealer());

    winner.reach = flags.contains("Reach") || flags.contains("DoubleReach");
    table.Ba = static_cast<Fan>(IndexOf(question, "round", kSeatCount));
    table.doraHaiList = ReadDora(question, "dora");
    table.uraDoraHai = ReadDora(question, "ura");
    table.playLog = MakeLog(flags, tsumo, win);
    if (flags.contains("Haitei") || flags.contains("Houtei")) table.Turn = 0;
    for (SettingType rule : {SettingType::Kuitan, SettingType::Akadora, SettingType::Uradora}) {
        table.settings[rule] = kRuleOn;
    }

    std::string refusal;
    const Agari agari{table, kWinner, tsumo ? AgariType::Tsumo : AgariType::Ron, winner.IsMenzen()};
    const std::optional<TensuInfo> score = MahjongUtil::IsHora(winner.teHai, win, agari, refusal);
    return score ? Describe(*score) : QJsonObject{{"point", 0}};
}

}  // namespace

int Score(const QStringList& arguments) {
    return AnswerLines(arguments, Answer);
}

}  // namespace check
