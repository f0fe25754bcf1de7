/*
 * Builds a seat from the tile texts of a question. Every tile comes out of the caller's box, so
 * the hand, the melds and whatever the caller takes afterwards draw on one supply.
 */
#include "ReadHand.h"

#include <stdexcept>

#include "JsonLines.h"
#include "rules/meld/MentsuText.h"

namespace check {
namespace {

// Compares with what ToString prints, so its names are the ones accepted here; the values must run
// from 0 without a gap.
rules::NakiType ParseNakiType(const std::string& name) {
    for (int value = 0; value < rules::kNakiTypeCount; ++value) {
        if (ToString(static_cast<rules::NakiType>(value)) == name) return static_cast<rules::NakiType>(value);
    }
    throw std::invalid_argument("no such meld type: \"" + name + '"');
}

}  // namespace

rules::SeatView ReadHand(const QJsonObject& question, rules::HaiBox& box, bool akadora) {
    const auto take = [&](const std::string& text) {
        rules::HaiList tiles = box.Take(text);
        for (rules::IHai& hai : tiles) hai = Colour(hai, akadora);
        return tiles;
    };
    rules::SeatView player;
    player.teHai = take(TextOf(question, "hand"));
    for (const QJsonValue& value : ListOf(question, "melds")) {
        const QJsonObject meld = value.toObject();
        player.furoList.push_back(rules::Meld(ParseNakiType(TextOf(meld, "type")), take(TextOf(meld, "tiles"))));
    }
    // Melds alone do not make a seat: at least one tile must be in the closed hand.
    if (player.teHai.empty()) throw std::invalid_argument("no hand");
    if (SizeOf(player) > 14) throw std::invalid_argument("more than 14 tiles");
    return player;
}

rules::IHai Colour(rules::IHai hai, bool akadora) {
    // Can take the red away but never adds it.
    hai.SetIsAka(hai.IsAka() && akadora);
    return hai;
}

int SizeOf(const rules::SeatView& player) {
    // Four tiles in hand and three melds are 4 + 9 = 13, even if one of the melds is a kan of four
    // tiles.
    return static_cast<int>(player.teHai.size() + 3 * player.furoList.size());
}

}  // namespace check
