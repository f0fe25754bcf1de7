/*
 * Finds a tile in a hand by its written form, searching from the end so that the last of several
 * equal tiles is taken.
 */
#include "support/app/TableStories.h"

#include "rules/tile/HaiText.h"

tiles::Hai2D& stories::Held(const table::Player& player, std::string_view text) {
    const std::vector<tiles::Hai2D*> shown = player.ShownTiles();
    for (tiles::Hai2D* view : shown | std::views::reverse) {
        if (rules::ToString(view->Hai()) == text) return *view;
    }
    throw std::runtime_error(std::string(text) + " is not in " + rules::ToString(player.GetAllTeHai()));
}
