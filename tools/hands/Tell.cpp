/*
 * Finds the hand records in the text on standard input and prints each as a heading and one line
 * per seat. Such a line shows the tiles dealt, sorted, and then the seat's own actions in the
 * order of play.
 */
#include <QStringList>
#include <iostream>

#include "Verbs.h"
#include "round/record/ReproductionKyokuData.h"
#include "round/table/WallLayout.h"
#include "rules/tile/HaiText.h"
#include "rules/tile/HaiUtility.h"

namespace hands {
namespace {

/// By `ReproductionActionType`.
constexpr std::array kActionWords = {" pass",   " chi:",      " pon:", " ankan:", " kan:", " kakan:", " riichi",
                                     " tsumo:", " dealt-in:", " +",    "-",       " stop", " go-on",  " kyushu:"};

void TellSeat(const game::ReproductionKyokuData& record, int seat) {
    const auto tiles = [akadora = record.Rules().IsOn(rules::SettingType::Akadora)](std::span<const int> originalIDs) {
        rules::HaiList list;
        for (const int id : originalIDs) list.push_back(rules::IHai::FromOriginalID(id, akadora));
        return rules::ToString(rules::HaiUtility::Sort(list));
    };
    const std::span wall(record.startYamaHaiOriginalIDList);
    // The wall starts with the dealt hands, one after another: those of seat 2 begin at 2 *
    // kTeHaiCount.
    std::cout << "  " << seat << ": " << tiles(wall.subspan(seat * game::kTeHaiCount, game::kTeHaiCount)) << " |";
    for (const game::ReproductionAction& action : record.recordReproductionList) {
        if (action.playerIndex != seat) continue;
        // The words are found by the number of the action type, so their order must follow the
        // enum; at() throws for a type beyond the table.
        std::cout << kActionWords.at(static_cast<int>(action.actionType)) << tiles(action.haiOriginalIDList);
    }
    std::cout << '\n';
}

}  // namespace

int Tell() {
    int number = 0;
    for (std::string line; std::getline(std::cin, line);) {
        for (const QString& column : QString::fromStdString(line).split('\t')) {
            game::ReproductionKyokuData record;
            // A column that does not load as a record is passed over, so a record may stand beside
            // other columns of a table.
            if (record.Load(column) != 0) continue;
            std::cout << "hand " << ++number << ", " << record.recordReproductionList.size() << " actions\n";
            for (int seat = 0; seat < rules::kSeatCount; ++seat) TellSeat(record, seat);
        }
    }
    // True becomes exit code 1: input without a single record counts as a failure.
    return number == 0;
}

}  // namespace hands
