/*
 * Turns the stored counters into three pages of titled figures. The page functions read counters,
 * combine them through small builders that also pick a format and a unit, and return the groups in
 * display order. Nothing is kept between calls, so a page holds the counters as they stood when it
 * was built. ValueText makes the text later, and the number stays in the item for callers that
 * need to test it.
 */
#include "online/record/RecordItem.h"

#include "online/text/NumberText.h"
#include "store/records/RecordData.h"

namespace online {
namespace {

using enum store::RecordType;
using Format = RecordItem::Format;

// Widens the counter to double at once, so that what is built from it is worked out in floating
// point and never divides as whole numbers.
double R(store::RecordType counter) {
    return store::RecordData::GetKey(counter);
}

// Counters are whole numbers, so a count below 1 means that nothing was counted, and the figure
// becomes 0 instead of a division by zero. A negative count ends there too.
double Quotient(double sum, double count) {
    return count < 1 ? 0 : sum / count;
}

RecordItem Count(const char* name, double count, const char* unit = "回") {
    return {name, count, Format::Plain, unit};
}

// One win in three hands gives 100 * 1 / 3, shown as "33.33%". With no hands at all it is 0.
RecordItem Rate(const char* name, double part, double whole) {
    return {name, Quotient(100 * part, whole), Format::TwoDecimals, "%"};
}

// Unlike Rate, it leaves the scale alone: a sum of 7 over 3 games is shown as 2.33 and the unit.
RecordItem Mean(const char* name, double sum, double count, const char* unit) {
    return {name, Quotient(sum, count), Format::TwoDecimals, unit};
}

// The default count of 1 lets a single score, such as the highest one, pass through undivided,
// while an average passes the number of hands that its sum was taken over.
RecordItem Points(const char* name, double sum, double count = 1) {
    return {name, Quotient(sum, count), Format::Thousands, "点"};
}

/// A counter of the families from 900 up: winds, han, limits, yaku and yakuman.
struct NamedKey {
    const char* name;
    // An int and not a RecordType, so that the tables can hold plain numbers; an enumerator has to
    // be cast.
    int key;
};

// The order of the list becomes the order of the rows, and each row gets the default unit of
// Count. A figure that adds counters or has another unit can't come through here.
RecordGroup Counts(const char* title, std::initializer_list<NamedKey> keys) {
    RecordGroup group{title, {}};
    for (const auto& [name, key] : keys) group.items.push_back(Count(name, store::RecordData::GetKey(key)));
    return group;
}

}  // namespace

// The text helpers take a float, so the double is narrowed on the way and keeps about seven
// digits.
QString RecordItem::ValueText() const {
    switch (format) {
        case Format::Plain: return FixedText(value, 0) + unit;
        case Format::TwoDecimals: return FixedText(value, 2) + unit;
        case Format::Thousands: return GroupedText(value) + unit;
    }
    // Reached only by a format that is none of the enumerators, as each of those returns above.
    return {};
}

qint64 BattleCount() {
    using store::RecordData::GetKey;
    // The first term is widened before anything is added, so the whole sum is done in 64 bits.
    return qint64{GetKey(toufusenCount)} + GetKey(hansousenCount) + GetKey(issousenCount);
}

// clang-format off

std::vector<RecordGroup> BasicRecordItems() {
    // Counters that serve several rows are read once. Here wins and dealIns are the parts of rates
    // as well as the divisors of averages.
    const double hands = R(kyokuCount), wins = R(userHoraCount), dealIns = R(userHoujuKyokuCount);
    const double draws = R(ryukyokuCount);
    const double first = R(userRank1Count), second = R(userRank2Count);
    const double third = R(userRank3Count), fourth = R(userRank4Count);
    // Counted from the four places and not from BattleCount, so the place rates share a base that
    // is exactly their sum. Places taken 3, 2, 4 and 1 times give 10 games, rates of 30, 20, 40
    // and 10%, and a mean place of (3 + 4 + 12 + 4) / 10 = 2.30.
    const double games = first + second + third + fourth;
    // The base of the four meld rates is the sum of their own counters, not the number of hands,
    // so together they come to 100% before rounding. Counters of 6, 3, 1 and 0 give 60, 30, 10 and
    // 0%.
    const double melded = R(userFuro1Count) + R(userFuro2Count) + R(userFuro3Count) + R(userFuro4Count);
    return {
        {"対局", {Count("対戦数", BattleCount()),
                  Count("東風戦", R(toufusenCount)),
                  Count("半荘数", R(hansousenCount)),
                  Count("局数", hands)}},
        {"局の結果", {Rate("和了率", wins, hands),
                      Rate("放銃率", dealIns, hands),
                      Rate("被自摸和率", R(otherPlayerTsumoKyokuCount), hands),
                      Rate("他家放銃率", R(otherPlayerTogetherHouju), hands),
                      Rate("流局率", draws, hands)}},
        {"得点", {Points("平均和了点", R(userHoraPointSum), wins),
                  Points("平均放銃点", R(userHoujuPointSum), dealIns),
                  Points("最高得点", R(userHoraPointMan)),
                  Points("最低得点", R(userHoraPointMin))}},
        {"順位", {Mean("平均順位", first + 2 * second + 3 * third + 4 * fourth, games, "位"),
                  Rate("一位率", first, games),
                  Rate("二位率", second, games),
                  Rate("三位率", third, games),
                  Rate("四位率", fourth, games)}},
        {"速さ", {Mean("平均一向聴順目", R(userShanten1JunmokuSum), R(userShanten1KyokuCount), "順"),
                  Mean("平均聴牌順目", R(userShanten0JunmokuSum), R(userShanten0KyokuCount), "順"),
                  Mean("平均立直順目", R(userReachJunmokuSum), R(userReachKyokuCount), "順"),
                  Mean("平均和了順目", R(userHoraJunmokuSum), wins, "順")}},
        {"副露（鳴き）", {Count("副露回数", R(userFuroSumCount)),
                          Rate("一副露率", R(userFuro1Count), melded),
                          Rate("二副露率", R(userFuro2Count), melded),
                          Rate("三副露率", R(userFuro3Count), melded),
                          Rate("四副露率", R(userFuro4Count), melded)}},
        {"流局", {Count("流局回数", draws),
                  Rate("聴牌率", R(userRyukyokuTenpaiKyokuCount), draws),
                  Rate("不聴率", draws - R(userRyukyokuTenpaiKyokuCount), draws)}},
    };
}

// The divisor changes from row to row, so check it before moving or copying one: the same counter
// can stand over two bases. userHoujuIsReach is divided by all hands in the second group and by
// deal-ins in the last. With 5 such cases in 200 hands and 20 deal-ins, the rows read 2.50% and
// 25.00%.
std::vector<RecordGroup> DetailRecordItems() {
    const double hands = R(kyokuCount), wins = R(userHoraCount), dealIns = R(userHoujuKyokuCount);
    const double othersTsumo = R(otherPlayerTsumoKyokuCount);
    // A deal-in is stored in its highest class only, while its rows say "or more".
    const double from11600 = R(userHoujuKyokuCount11600);
    // Each threshold adds the one above it, so these lines depend on their order. Stored counts of
    // 2, 1 and 1 for 3900, 7700 and 11600 become 4, 2 and 1.
    const double from7700 = R(userHoujuKyokuCount7700) + from11600;
    const double from3900 = R(userHoujuKyokuCount3900) + from7700;
    return {
        {"和了", {Rate("和了率", wins, hands),
                  Mean("平均和了順目", R(userHoraJunmokuSum), wins, "順"),
                  Points("平均和了点", R(userHoraPointSum), wins),
                  Mean("平均ドラ枚数", R(userDoraGetSum) + R(userAkadoraGetSum), wins, "枚"),
                  Mean("平均赤ドラ枚数", R(userAkadoraGetSum), wins, "枚"),
                  Mean("平均裏ドラ枚数", R(userUraDoraGetSum), wins, "枚"),
                  Rate("和了3900以上率", R(userHoraCount3900), hands),
                  Rate("和了7700以上率", R(userHoraCount7700), hands),
                  Rate("和了11600以上率", R(userHoraCount11600), hands)}},
        {"立直と和了の形", {Points("平均立直時和了点", R(userReachHoraPointSum), R(userReachHoraCount)),
                            Rate("立直率", R(userReachKyokuCount), hands),
                            Mean("平均立直順目", R(userReachJunmokuSum), R(userReachKyokuCount), "順"),
                            Rate("先制立直率", R(userReachPreEmptKyokuCount), hands),
                            Rate("立直時和了率", R(userReachHoraCount), hands),
                            Rate("自摸和率", R(userTsumoHoraCount), wins),
                            Rate("一発和了率", R(userIppatsuHoraCount), hands),
                            Rate("一発自摸和率", R(userTsumoIppatsuHoraCount), wins),
                            Rate("立直時放銃率", R(userHoujuIsReach), hands),
                            Rate("立直時流局率", R(userReachRyukyokuCount), hands),
                            Rate("栄和率", wins - R(userTsumoHoraCount), wins),
                            Rate("副露時和了率", R(userFuroHoraCount), hands)}},
        {"連荘", {Rate("連荘率", R(rensouKyokuCount), hands),
                  Count("最大連荘数", R(maxRensouCount))}},
        {"放銃（振り込み）", {Rate("放銃率", dealIns, hands),
                              Mean("平均放銃順目", R(userHoujuJunmokuSum), dealIns, "順"),
                              Points("平均放銃点", R(userHoujuPointSum), dealIns),
                              Rate("放銃3900以上率", from3900, hands),
                              Rate("放銃7700以上率", from7700, hands),
                              Rate("放銃11600以上率", from11600, hands),
                              Rate("対面前放銃率", R(userHoujuPlayerIsMenzenCount), hands),
                              Rate("対立直放銃率", R(userHoujuPlayerIsReachCount), hands),
                              Rate("一発放銃", R(userHoujuPlayerIsIppatsuCount), hands),
                              Rate("対副露放銃率", R(userHoujuPlayerIsFuroCount), hands),
                              Rate("親へ放銃", R(userHoujuPlayerIsOyaCount), hands),
                              Rate("対非立直一発放銃率", R(userHoujuPlayerIsNotReachAndIppatsuCount), hands)}},
        {"他家の自摸和", {Rate("被自摸和率", othersTsumo, hands),
                          Rate("親かぶり率", R(userHoujuIsOyaAndTsumo), hands),
                          Mean("平均被自摸順目", R(otherPlayerTsumoJunmoku), othersTsumo, "順"),
                          Points("平均被自摸失点", R(otherPlayerTsumoPointSum), othersTsumo)}},
        {"放銃したときの手", {Rate("放銃時立直率", R(userHoujuIsReach), dealIns),
                              Rate("放銃時副露率", R(userHoujuIsFuro), dealIns)}},
    };
}

// Most rows pair a name with a key by hand, so a mistyped number would show another counter under
// that name without any error. The bonus tiles are built with Count instead, because their first
// row adds two counters and their unit is not the default one.
std::vector<RecordGroup> YakuRecordItems() {
    return {
        Counts("翻数", {{"一翻", 1001}, {"二翻", 1002}, {"三翻", 1003}, {"満貫", 1101}, {"跳満", 1102}, {"倍満", 1103},
                        {"三倍満", 1104}, {"数え役満", 1105}, {"役満", 1106}, {"ダブル役満", 1107}}),
        Counts("一翻役", {{"門前自摸", 1208}, {"立直", 1200}, {"一発", 1206}, {"断ヤオ", 1207}, {"平和", 1209},
                          {"一盃口", 1210}, {"白", 1211}, {"發", 1212}, {"中", 1213}, {"東", 900}, {"南", 901},
                          {"西", 902}, {"北", 903}, {"槍槓", 1205}, {"嶺上開花", 1202}, {"海底撈月", 1203},
                          {"河底撈魚", 1204}}),
        {"ドラ", {Count("ドラ", R(userDoraGetSum) + R(userAkadoraGetSum), "枚"),
                  Count("裏ドラ", R(userUraDoraGetSum), "枚"),
                  Count("カンドラ", R(userKandoraGetSum), "枚"),
                  Count("カン裏ドラ", R(userKanUraDoraGetSum), "枚")}},
        Counts("二翻役", {{"ダブル立直", 1201}, {"七対子", 1227}, {"連風牌", 1216}, {"対々和", 1222}, {"三暗刻", 1224},
                          {"三色同刻", 1223}, {"三色同順", 1220}, {"混老頭", 1219}, {"一気通貫", 1221},
                          {"混全帯", 1217}, {"小三元", 1226}, {"三槓子", 1225}}),
        Counts("三翻以上の役", {{"混一色", 1218}, {"純全帯", 1229}, {"二盃口", 1228}, {"清一色", 1230}}),
        Counts("役満", {{"天和", 1310}, {"地和", 1311}, {"人和", 1312}, {"緑一色", 1307}, {"大三元", 1303},
                        {"小四喜", 1305}, {"字一色", 1304}, {"国士無双", 1300}, {"九蓮宝燈", 1302}, {"四暗刻", 1301},
                        {"清老頭", 1308}, {"四槓子", 1309}, {"四暗刻単騎", 1317}, {"大四喜", 1306},
                        {"純正九蓮宝燈", 1319}, {"国士無双十三面待ち", 1318}}),
        Counts("ローカル役", {{"一色三順", 1231}, {"三連刻", 1232}, {"四連刻", 1313}, {"大車輪", 1315}, {"八連荘", 1314},
                              {"十三不塔", 1316}, {"流し満貫", static_cast<int>(nagasiMangenCount)}}),
    };
}

// clang-format on

}  // namespace online
