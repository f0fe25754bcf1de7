#pragma once

#include <gmock/gmock.h>

#include <random>
#include <sstream>

#include "rules/meld/MentsuText.h"
#include "rules/table/TableView.h"
#include "rules/tile/HaiText.h"
#include "rules/tile/HaiUtility.h"

namespace rules {

/// A seat from a text such as "123m 55p Pon:777z AnKan:1111s": words with a `NakiType` are melds, the rest is the hand.
inline SeatView Seat(const std::string& text, HaiBox&& box = {}) {
    SeatView player;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        const std::size_t colon = word.find(':');
        const HaiList tiles = box.Take(word.substr(colon + 1));
        if (colon == std::string::npos) player.teHai.insert(player.teHai.end(), tiles.begin(), tiles.end());
        for (int type = 0; type < kNakiTypeCount; ++type) {
            if (word.substr(0, colon) == ToString(NakiType(type)))
                player.furoList.push_back(Meld(NakiType(type), tiles));
        }
    }
    return player;
}

/// A log from a text such as "0Tsumo 0Dahai:1z 1Pon": the seat, the event, and the tile where it matters.
inline std::vector<PlayLog> Log(const std::string& text) {
    const std::vector<std::string> names{"Tsumo", "Dahai", "Chi",        "Pon", "AnKan",     "DaiMinKan",
                                         "KaKan", "Reach", "TsumoAgari", "Ron", "RonCancel", "RonReachImpossible"};
    std::vector<PlayLog> log;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        const std::size_t colon = word.find(':');
        const auto name = std::ranges::find(names, word.substr(1, colon - 1));
        EXPECT_NE(name, names.end()) << word;
        const IHai hai = Hai(colon == std::string::npos ? "9m" : word.substr(colon + 1));
        log.push_back({PlayLogType(name - names.begin() - 1), hai, word[0] - '0'});
    }
    return log;
}

/// Seat 0 is East, and so on.
inline TableView EmptyTable() {
    TableView table;
    for (int seat = 0; seat < kSeatCount; ++seat) table.seats[seat].fan = Fan(seat);
    return table;
}

inline std::string Sorted(HaiSpan tiles) {
    return ToString(HaiUtility::Sort(tiles));
}

inline std::string KindsText(const std::vector<int>& ids) {
    HaiList tiles;
    for (int id : ids) tiles.push_back(IHai::FromId(id));
    return ToString(tiles);
}

/// Random tiles from the first `kinds` kinds of the catalogue: the fewer, the more tangled the hand.
inline HaiList RandomHand(std::mt19937& random, int size, int kinds = kKindCount) {
    HaiList wall = HaiBox().Rest(true);
    std::erase_if(wall, [kinds](IHai hai) { return static_cast<int>(hai.HaiName()) >= kinds; });
    std::ranges::shuffle(wall, random);
    wall.resize(size);
    return wall;
}

}  // namespace rules
