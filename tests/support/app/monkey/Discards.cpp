/*
 * Takes each shown tile out of the hand in turn and keeps the one whose remainder has the lowest
 * shanten.
 */
#include "support/app/monkey/Discards.h"

#include "rules/shanten/ShantenUtil.h"
#include "rules/tile/HaiUtility.h"

tiles::Hai2D* SoundDiscard(const table::Player& user) {
    tiles::Hai2D* best = nullptr;
    int least = INT_MAX;
    for (tiles::Hai2D* view : user.ShownTiles()) {
        const rules::IHai hai = view->Hai();
        const rules::HaiList rest = rules::HaiUtility::RemoveHai(user.GetAllTeHai(), {&hai, 1});
        const int shanten = rules::ShantenUtil::GetBestShantenAll(rest, user.Melds(), true);
        // Ties go to the later tile, and a fixed one is never chosen.
        if (!view->IsFixed() && shanten <= least) std::tie(best, least) = std::pair(view, shanten);
    }
    return best;
}
