/*
 * Gathers the tiles of the wall, hands, discards and melds, compares them with a full box, and
 * then checks the points. The first mismatch ends the check, and its message opens with the hand's
 * record.
 */
#include "support/round/CheckTable.h"

#include "rules/tile/HaiText.h"
#include "rules/tile/HaiUtility.h"

using game::MahjongManager;
using rules::HaiList;

namespace {

std::string SortedText(const HaiList& tiles) {
    return ToString(rules::HaiUtility::Sort(tiles));
}

testing::AssertionResult Failure() {
    return testing::AssertionFailure() << game::ReproductionManager::Data().GetStringFormat().toStdString() << "\n";
}

}  // namespace

testing::AssertionResult CheckTable(const MahjongManager& table, int pointTotal) {
    HaiList found = table.GetYamaHaiAll();
    const auto add = [&](rules::HaiSpan tiles) { found.insert(found.end(), tiles.begin(), tiles.end()); };
    for (const game::PlayerBase* seat : table.AllPlayer()) {
        // A meld counts as three, a kan too, so one meld goes with ten tiles in hand.
        const auto held = seat->Hand().size() + 3 * seat->Melds().size();
        if (held != MahjongManager::TeHaiCount) return Failure() << "seat " << seat->Index() << " holds " << held;
        add(seat->GetAllTeHai());
        add(seat->Kawa().GetHaiList());
        for (const rules::IMentsu& meld : seat->Melds()) add(meld.HaiList());
    }
    // Both sides are sorted, so only a missing, extra or wrong tile makes them differ.
    if (SortedText(found) != SortedText(rules::HaiBox().Rest(MahjongManager::State().Akadora))) {
        return Failure() << "the tiles are " << SortedText(found);
    }
    if (PointTotal(table) != pointTotal) return Failure() << "the points add up to " << PointTotal(table);
    return testing::AssertionSuccess();
}

bool HasJustDrawn(const MahjongManager& table) {
    const auto& log = MahjongManager::State().PlayLog;
    const game::PlayerBase* seat = table.CurrentPlayer();
    // The seat may be null, so it is tested before its drawn tile is.
    return seat && seat->Drawn() && !table.cover->IsActive() && log.back().playLogType == rules::PlayLogType::Tsumo;
}

// A riichi deposit moves from a seat to the table, so the sum holds.
int PointTotal(const MahjongManager& table) {
    int total = MahjongManager::State().KyotakuPoint;
    for (const game::PlayerBase* seat : table.AllPlayer()) total += seat->Point();
    return total;
}
