#pragma once

#include <QVariantList>

#include "table/seat/Player.h"

/// Finds what a step points at. A mark is a list of things that one frame goes round, each an object that the window
/// shows, the name of an item of the window, or a point of the 3D table.
namespace shell::TutorialMarks {

/// One mark for each word:
///
/// | word                | marks                                                                |
/// |---------------------|----------------------------------------------------------------------|
/// | `hand`, `drawn`     | the user's thirteen tiles; the drawn one                             |
/// | `234m`              | those tiles of the hand                                              |
/// | `last2`, `pond2:5p` | seat 2's latest discard; its latest discard of that tile             |
/// | `meld0`, `called`   | the user's newest meld; the tile that lies sideways in it            |
/// | `melds`             | all the user's melds                                                 |
/// | `hand2`, `meld2`    | seat 2's hand; all its melds                                         |
/// | any other           | the item of that `objectName`                                        |
///
/// A word for tiles that are not there gives an empty mark.
QVariantList Find(const QString& words, const game::MahjongManager& table, const table::Player& user);

/// What the user may press now: the recorded button, or the recorded discard in the hand and on its scroller.
QVariantList Targets(const table::Player& user);

}  // namespace shell::TutorialMarks
