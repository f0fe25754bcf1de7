/*
 * Holds the texts and han of the yaku and yakuman in two tables and serves them by enumerator. The
 * enumerator's value is the row's index, so the rows must keep the order of the enumerations in
 * the header. The compiler does not compare `member` with the position: two swapped rows would
 * still build and give wrong names and han. Lookups go through `RowOf`, which answers a value
 * outside the table with empty text and 0 han.
 */
#include "rules/yaku/YakuName.h"

#include <array>

namespace rules {
namespace {

struct YakuRow {
    std::string_view member;
    std::string_view kanji;
    std::string_view kana;
    int han = 0;
    // Han of an open hand; 0 makes `AddNormalYaku` leave the yaku out, as with `Pinfu` and
    // `Chitoitsu`.
    int kuisagari = 0;
};

// The size is fixed by `kYakuCount`: too many rows fail to compile, while too few leave blank rows
// of 0 han at the end.
constexpr std::array<YakuRow, kYakuCount> kYaku{{
    {"Reach", "立直", "リーチ", 1, 1},
    {"DoubleReach", "ダブル立直", "ダブルリーチ", 2, 2},
    {"RinshanKaiho", "嶺上開花", "リンシャンカイホウ", 1, 1},
    {"Haitei", "海底撈月", "ハイテイラオユエ", 1, 1},
    {"Houtei", "河底撈魚", "ホウテイラオユイ", 1, 1},
    {"Chankan", "槍槓", "チャンカン", 1, 1},
    {"Ippatsu", "一発", "イッパツ", 1, 1},
    {"Tanyao", "断ヤオ", "タンヤオ", 1, 1},
    {"MenzenTsumo", "門前自摸", "メンゼンツモ", 1, 1},
    {"Pinfu", "平和", "ピンフ", 1, 0},
    {"Ipeiko", "一盃口", "イーペイコー", 1, 0},
    {"Haku", "白", "ハク", 1, 1},
    {"Hatsu", "發", "ハツ", 1, 1},
    {"Chun", "中", "チュン", 1, 1},
    {"Jikaze", "自風牌", "ジカゼハイ", 1, 1},
    {"Bakaze", "場風牌", "バカゼハイ", 1, 1},
    {"Renpu", "連風牌", "レンプウハイ", 2, 2},
    {"Chanta", "混全帯", "チャンタ", 2, 1},
    {"Honitsu", "混一色", "ホンイーソー", 3, 2},
    {"Honrohtoh", "混老頭", "ホンロウトウ", 2, 2},
    {"Sanshokudohjun", "三色同順", "サンショクドウジュン", 2, 1},
    {"Ikkitsukan", "一気通貫", "イッキツウカン", 2, 1},
    {"Toitoiho", "対々和", "トイトイホー", 2, 2},
    {"Sanshokudohko", "三色同刻", "サンショクドウコウ", 2, 2},
    {"Sananko", "三暗刻", "サンアンコウ", 2, 2},
    {"Sankantsu", "三槓子", "サンカンツ", 2, 2},
    {"Shosangen", "小三元", "ショウサンゲン", 2, 2},
    {"Chitoitsu", "七対子", "チートイツ", 2, 0},
    {"Ryanpeiko", "二盃口", "リャンペイコー", 3, 0},
    {"Junchan", "純全帯", "ジュンチャン", 3, 2},
    {"Chinitsu", "清一色", "チンイーソー", 6, 5},
    {"IsoSanshun", "一色三順", "イーソーサンシュン", 3, 2},
    {"SanRenko", "三連刻", "サンレンコウ", 2, 2},
}};

struct YakuManRow {
    std::string_view member;
    std::string_view kanji;
};

constexpr std::array<YakuManRow, kYakuManCount> kYakuMan{{
    {"Kokushimuso", "国士無双"},
    {"Suanko", "四暗刻"},
    {"Churenpohtoh", "九蓮宝燈"},
    {"Daisangen", "大三元"},
    {"Tsuiso", "字一色"},
    {"Shosushi", "小四喜"},
    {"Daisushi", "大四喜"},
    {"Ryuiso", "緑一色"},
    {"Chinrohtoh", "清老頭"},
    {"Sukantsu", "四槓子"},
    {"Tenho", "天和"},
    {"Chiho", "地和"},
    {"Renho", "人和"},
    {"Surenko", "四連刻"},
    {"Parenchan", "八連荘"},
    {"Daisharin", "大車輪"},
    {"ShisanPuto", "十三不塔"},
    {"SuankoTanki", "四暗刻単騎"},
    {"KokushimusoJusanmenMachi", "国士無双十三面待ち"},
    {"JunseiChinrohtoh", "純正九連宝燈"},
}};

/// An empty row for a value outside the table.
template <class Row, std::size_t Size>
Row RowOf(const std::array<Row, Size>& table, auto name) {
    // A negative value turns into a huge index here, so the one comparison below catches it too.
    const auto index = static_cast<std::size_t>(name);
    return index < Size ? table[index] : Row{};
}

}  // namespace

std::string_view YakuNameExtentions::GetName(YakuName yakuName) {
    // The row is a temporary copy, yet the view stays valid, because it points to a string literal
    // and not into the row.
    return RowOf(kYaku, yakuName).kanji;
}

std::string_view YakuNameExtentions::GetNameKana(YakuName yakuName) {
    return RowOf(kYaku, yakuName).kana;
}

int YakuNameExtentions::GetHan(YakuName yakuName) {
    return RowOf(kYaku, yakuName).han;
}

int YakuNameExtentions::GetKuisagari(YakuName yakuName) {
    return RowOf(kYaku, yakuName).kuisagari;
}

std::string_view YakuManNameExtentions::GetName(YakuManName yakuManName) {
    return RowOf(kYakuMan, yakuManName).kanji;
}

std::string_view ToString(YakuName yakuName) {
    return RowOf(kYaku, yakuName).member;
}

std::string_view ToString(YakuManName yakuManName) {
    return RowOf(kYakuMan, yakuManName).member;
}

}  // namespace rules
