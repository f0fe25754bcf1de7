/*
 * Holds the hands to be filmed and turns their text into tiles. VideoPlans gives out the table,
 * and Goal parses one row's hand into concealed tiles, calls and the winning tile. Goal::OwnTiles
 * then tells what the hand needs after a given number of calls, so the order of the melds in the
 * text is also the order in which they are made. Closeness stands apart from the plans and rates
 * how well a tile fits a hand.
 */
#include "VideoPlan.h"

#include <QMap>

#include "rules/tile/HaiText.h"
#include "rules/tile/HaiUtility.h"

namespace hands {

using rules::HaiList;
using rules::NakiType;

// The rows live in a static array, so the span and references to its rows stay valid until the
// program ends. In the first row 45s waits for 3s or 6s, but the plan names 6s alone: 13 tiles and
// that one make 14. The indicator may be left out, as it has a default.
std::span<const VideoPlan> VideoPlans() {
    using enum rules::YakuName;
    constexpr auto Ron = Finish::Ron;
    // clang-format off
    static const VideoPlan kPlans[] = {
        {1916980, {Reach}, 1, 1300, "東3 0 南", "234m678p999p45s22s", "6s", Ron, "2017-09-07 12:23:06"},
        {1895887, {DoubleReach}, 2, 3900, "東2 0 東", "123m567m44p789s46s", "5s", Ron, "2017-09-07 02:24:24"},
        {1912605, {RinshanKaiho}, 1, 2100, "東2 1 東", "789m45p22s chi:312p ankan:7777s", "6p", Finish::Rinshan, "2017-09-07 11:07:49"},
        {1909201, {Haitei}, 2, 2000, "東3 0 南", "345m67p99s pon:222p chi:423s", "8p", Finish::Haitei, "2017-09-07 10:01:04", "3m"},
        {1918338, {Houtei}, 1, 1000, "東2 1 西", "123m456p78s55m chi:324s", "9s", Finish::Houtei, "2017-09-07 12:38:17"},
        {1880210, {Chankan}, 1, 1000, "東3 0 北", "567m789p23s88m chi:423p", "1s", Finish::Chankan, "2017-09-06 22:17:10"},
        {1919170, {Reach, Ippatsu}, 2, 2600, "東1 0 西", "111m456m345p78s33s", "9s", Ron, "2017-09-07 12:46:25"},
        {1919228, {Tanyao}, 1, 1000, "東1 0 西", "345m22p67s pon:888p chi:324s", "8s", Ron, "2017-09-07 12:47:07"},
        {1918840, {MenzenTsumo}, 1, 1500, "東2 0 東", "123m678m345p79s55s", "8s", Finish::Tsumo, "2017-09-07 12:43:14"},
        {1919607, {Pinfu}, 2, 2900, "東3 1 東", "123m567m456p99p23s", "4s", Ron, "2017-09-07 12:51:28", "5m"},
        {1915445, {Ipeiko}, 1, 1600, "東1 0 南", "22334m999p444s77s", "4m", Ron, "2017-09-07 11:58:56"},
        {1919747, {Haku}, 1, 1000, "東4 0 南", "234m567p78s33s pon:555z", "9s", Ron, "2017-09-07 12:53:00"},
        {1919804, {Hatsu}, 1, 1000, "南1 0 南", "678m55p34s pon:666z chi:213p", "2s", Ron, "2017-09-07 12:53:38"},
        {1919895, {Chun}, 1, 1000, "東1 0 西", "23m88m456p678s pon:777z", "1m", Ron, "2017-09-07 12:54:52"},
        {1921221, {Jikaze}, 1, 1500, "南3 0 東", "456m23p789p66s pon:111z", "4p", Ron, "2017-09-07 13:14:45"},
        {1921134, {Jikaze}, 1, 1600, "東2 0 南", "345m111p67s99s222z", "8s", Ron, "2017-09-07 13:13:22"},
        {1920975, {Jikaze}, 1, 1000, "東1 0 西", "78m44p345s pon:333z chi:867p", "9m", Ron, "2017-09-07 13:10:52"},
        {1921326, {Jikaze}, 1, 1000, "東1 2 北", "123m77m56p456s pon:444z", "7p", Ron, "2017-09-07 13:16:42"},
        {1919962, {Chanta}, 1, 1000, "南4 1 北", "789m13s33z chi:312p pon:999s", "2s", Ron, "2017-09-07 12:55:37"},
        {1919917, {Honitsu}, 2, 2000, "東3 0 南", "234p67p44z pon:333z chi:879p", "5p", Ron, "2017-09-07 12:55:07"},
        {1781302, {Honrohtoh, Chitoitsu}, 4, 6400, "東4 0 西", "1199m11p99s22z55z4z", "4z", Ron, "2017-09-05 20:15:52"},
        {1920056, {Sanshokudohjun}, 1, 1500, "東4 0 東", "345m35s789s11p chi:435p", "4s", Ron, "2017-09-07 12:56:47"},
        {1917778, {Ikkitsukan}, 1, 1000, "南2 0 南", "456789m34p88s chi:213m", "2p", Ron, "2017-09-07 12:32:25"},
        {1920360, {Toitoiho}, 2, 2600, "東4 0 南", "777s22m33z pon:999m pon:444p", "3z", Ron, "2017-09-07 13:00:50"},
        {1911621, {Sanshokudohko}, 5, 12000, "東3 3 東", "222s78m55p pon:222m pon:222p", "9m", Ron, "2017-09-07 10:48:43", "1s"},
        {1879344, {Sananko}, 2, 2600, "東3 2 北", "333m888p555s1z chi:789m", "1z", Ron, "2017-09-06 22:09:04"},
        {1430657, {Sankantsu}, 2, 3900, "東1 0 北", "78m44s ankan:3333p kan:2222m kan:8888s", "9m", Ron, "2017-09-01 16:08:16"},
        {1907015, {Haku, Chun, Shosangen}, 4, 7700, "東2 1 北", "345m78p66z pon:555z pon:777z", "9p", Ron, "2017-09-07 09:15:29"},
        {1920639, {Chitoitsu}, 4, 6400, "東3 0 南", "2277m4499p3388s3z", "3z", Ron, "2017-09-07 13:05:05", "3p"},
        {1915640, {Ryanpeiko}, 3, 5200, "東4 0 南", "223344m667788p1s", "1s", Ron, "2017-09-07 12:02:10"},
        {1919487, {Junchan}, 2, 2900, "東4 0 東", "123m79p99s chi:789m chi:213s", "8p", Ron, "2017-09-07 12:50:13"},
        {1921044, {Chinitsu}, 5, 8000, "東1 0 北", "234s55s67s pon:111s chi:879s", "8s", Ron, "2017-09-07 13:12:05"},
    };
    // clang-format on
    return kPlans;
}

// Splits the hand at its spaces. "789m45p22s chi:312p ankan:7777s" gives seven concealed tiles,
// then a chi that takes 1p's neighbour 3p from a discard, then a concealed kan.
Goal::Goal(const VideoPlan& plan) : winningTile(rules::Hai(plan.winningTile)) {
    static const QMap<QString, NakiType> kCalls = {
        {"chi", NakiType::Chi}, {"pon", NakiType::Pon}, {"kan", NakiType::DaiMinKan}, {"ankan", NakiType::AnKan}};
    for (const QString& word : QString(plan.hand).split(' ')) {
        // Section -1 is the part after the last colon, or the whole word if it has none.
        const HaiList tiles = rules::Hand(word.section(':', -1).toStdString());
        if (word.contains(':')) {
            // The name before the colon has to be one of the four keys above, since a lookup in
            // this constant map gives a default value for any other.
            calls.push_back({kCalls[word.section(':', 0, 0)], tiles});
        } else {
            // This assigns and does not append, so the concealed tiles have to stand in a single
            // word.
            concealed = tiles;
        }
    }
}

// Leaves out the called tile of each open meld, as it comes from a discard. For "345m67p99s
// pon:222p chi:423s" the result is 7 + 2 + 2 = 11 tiles before any call, 9 after the pon and 7
// after the chi. callsMade must not exceed the number of calls, or the subspan is out of range.
HaiList Goal::OwnTiles(std::size_t callsMade) const {
    HaiList tiles = concealed;
    for (const Call& call : std::span(calls).subspan(callsMade)) {
        std::ranges::copy(call.OwnTiles(), std::back_inserter(tiles));
    }
    return tiles;
}

// Counts melds whole, called tile included, and adds the winning tile. The result has 14 tiles
// plus one for each kan: "78m44s" with three kans gives 4 + 1 + 12 = 17.
HaiList Goal::AllTiles() const {
    HaiList tiles = rules::HaiUtility::With(concealed, winningTile);
    for (const Call& call : calls) std::ranges::copy(call.tiles, std::back_inserter(tiles));
    return tiles;
}

int Closeness(rules::HaiSpan hand, rules::IHai hai) {
    int sum = 0;
    for (const rules::IHai held : hand) {
        // An equal tile adds 3, a direct neighbour 2, one at distance 2 adds 1, and anything
        // farther nothing. Held tiles at distances 1 and 2 thus give 3, and a held pair of the
        // same kind gives 6.
        const int distance = std::abs(held.Id() - hai.Id());
        // Honours form no runs, so for them only an equal tile counts. Suited tiles must also
        // share the suit.
        if (distance == 0 || (!hai.IsHonour() && held.HaiType() == hai.HaiType())) sum += std::max(0, 3 - distance);
    }
    return sum;
}

}  // namespace hands
