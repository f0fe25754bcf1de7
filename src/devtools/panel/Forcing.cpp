// The panel's forced start hands, draw and computer discard.

#include "devtools/panel/MahjongDebugManager.h"
#include "round/Text.h"
#include "store/debug/MahjongDebugManager.h"

namespace devtools {
namespace {

using rules::MahjongUtil::HaiTypeList;
using store::Debug;

// Stands in the settings in place of a tile's id while nothing is forced.
constexpr int kOff = -1;

// One entry for each slot of each seat: seat 1, slot 4 gives the prefix followed by "_1_4".
QString SlotKey(int seat, int slot) {
    return QString("%1_%2_%3").arg(MahjongDebugManager::TehaiPrefsKey).arg(seat).arg(slot);
}

/// A saved value that names no tile reads as the first.
int SavedSlot(int seat, int slot) {
    // The saved number is a position in `HaiTypeList`, not a tile's id. It is checked because it
    // serves as an index: -1 or `kKindCount` reads as 0.
    const int value = platform::Prefs().GetInt(SlotKey(seat, slot));
    return value >= 0 && value < rules::kKindCount ? value : 0;
}

// The dropdowns are filled from `HaiTypeList` in its order, so a position chosen there is an index
// into that list.
int ChosenId(const scene::Dropdown& tile) {
    return HaiTypeList.at(tile.Value()).Id();
}

// With no valid tile the toggle goes off and the dropdown keeps its choice. The number of
// `HaiName` is used as the dropdown's position, so it must follow the order of `HaiTypeList`.
void ShowForced(int id, scene::Toggle& toggle, scene::Dropdown& tile) {
    const rules::IHai kind = rules::IHai::FromId(id);
    toggle.SetIsOn(kind.IsValid());
    if (kind.IsValid()) tile.SetValue(static_cast<int>(kind.HaiName()));
}

}  // namespace

void MahjongDebugManager::AddForcing() {
    const QStringList seats{"自分", "下家", "対面", "上家"};
    for (scene::Dropdown* seat : {tehaiTargetPlayerDropDown, tsumoTargetPlayerDropDown, dahaiTargetPlayerDropDown}) {
        seat->SetOptions(seats);
    }
    for (const QString& seat : seats) tehaiTargetToggle->Add(seat);
    for (int slot = 0; slot < game::kTeHaiCount; ++slot) {
        // The choice passed in is ignored, because the handler reads all the slots again.
        tehaiDropDown->Add()->OnChoose([this](int) { UpdateTehaiValue(); });
    }
    // Comes after the slots are added, since it fills those that exist by then.
    SetDropDown();

    tehaiTargetPlayerDropDown->OnChoose([this](int) { TehaiDropDownValueSet(); });
    tehaiStartButton->OnClick([this] { SetTehaiStart(); });
    tsumoToggle->OnToggle([this](bool on) { SetTsumoActive(on); });
    tsumoDropDown->OnChoose([this](int) { SetTsumoID(); });
    tsumoTargetPlayerDropDown->OnChoose([this](int) { SetTsumoTargetID(); });
    dahaiToggle->OnToggle([this](bool on) { SetDahaiActive(on); });
    dahaiDropDown->OnChoose([this](int) { SetDahaiID(); });
    dahaiTargetPlayerDropDown->OnChoose([this](int) { SetDahaiTargetID(); });
}

// Brings the panel and the settings into line; `AddForcing` must have run, as this reaches for its
// toggles and slots. Start hands come from the saved values, the forced draw and discard from the
// settings themselves.
void MahjongDebugManager::LoadForcing() {
    store::DebugSwitches& debug = Debug();
    TehaiDropDownValueSet();
    for (int seat = 0; seat < rules::kSeatCount; ++seat) {
        tehaiTargetToggle->At(seat)->SetIsOn(debug.StartTeHaiDebugActive[seat]);
        for (int slot = 0; slot < game::kTeHaiCount; ++slot) {
            // Done for all seats, though the dropdowns show one at a time, so that a hand saved
            // for a hidden seat counts too.
            debug.StartTeHaiDebugID[seat][slot] = HaiTypeList[SavedSlot(seat, slot)].Id();
        }
    }
    ShowForced(debug.tsumoDebugID, *tsumoToggle, *tsumoDropDown);
    ShowForced(debug.DaHaiSelectForceDebugID, *dahaiToggle, *dahaiDropDown);
    tsumoTargetPlayerDropDown->SetValue(debug.tsumoTargetDebugID);
    dahaiTargetPlayerDropDown->SetValue(debug.DaHaiSelectForceTargetID);
}

void MahjongDebugManager::SetDropDown() {
    QStringList names;
    for (rules::IHai kind : HaiTypeList) names << game::ToText(ToString(kind.HaiName()));
    tsumoDropDown->SetOptions(names);
    dahaiDropDown->SetOptions(names);
    for (scene::Dropdown* slot : tehaiDropDown->All()) slot->SetOptions(names);
}

// Stores all the slots of the seat on show, whichever one changed. The settings get the tile's id,
// the saved values its position, and one save follows the loop.
void MahjongDebugManager::UpdateTehaiValue() {
    const int seat = tehaiTargetPlayerDropDown->Value();
    for (int slot = 0; slot < game::kTeHaiCount; ++slot) {
        Debug().StartTeHaiDebugID[seat][slot] = ChosenId(*tehaiDropDown->At(slot));
        platform::Prefs().SetInt(SlotKey(seat, slot), tehaiDropDown->At(slot)->Value());
    }
    platform::Prefs().Save();
}

// Shows the saved hand of the chosen seat. Switching seats loses nothing, since `UpdateTehaiValue`
// has saved the earlier choices as they were made.
void MahjongDebugManager::TehaiDropDownValueSet() {
    for (int slot = 0; slot < game::kTeHaiCount; ++slot) {
        tehaiDropDown->At(slot)->SetValue(SavedSlot(tehaiTargetPlayerDropDown->Value(), slot));
    }
}

void MahjongDebugManager::SetTehaiStart() {
    // Needed even if no slot was touched: it puts the hand on show into the settings. These and
    // the seats' switches must be set before `Retry` starts over.
    UpdateTehaiValue();
    for (int seat = 0; seat < rules::kSeatCount; ++seat) {
        Debug().StartTeHaiDebugActive[seat] = tehaiTargetToggle->At(seat)->IsOn();
    }
    mahjongManager.Retry();
}

// Sets the toggle itself as well, because choosing a tile or a seat also leads here. Switching off
// keeps the dropdown's tile, which is forced again at the next switching on.
void MahjongDebugManager::SetTsumoActive(bool on) {
    tsumoToggle->SetIsOn(on);
    Debug().tsumoDebugID = on ? ChosenId(*tsumoDropDown) : kOff;
}

void MahjongDebugManager::SetTsumoID() {
    SetTsumoActive(true);
}

// Choosing whose draw is forced also switches the forcing on, with the tile that the dropdown
// shows.
void MahjongDebugManager::SetTsumoTargetID() {
    Debug().tsumoTargetDebugID = tsumoTargetPlayerDropDown->Value();
    SetTsumoActive(true);
}

// Works for the computer's discard as `SetTsumoActive` does for the draw, with a setting of its
// own, so that either can be forced without the other.
void MahjongDebugManager::SetDahaiActive(bool on) {
    dahaiToggle->SetIsOn(on);
    Debug().DaHaiSelectForceDebugID = on ? ChosenId(*dahaiDropDown) : kOff;
}

void MahjongDebugManager::SetDahaiID() {
    SetDahaiActive(true);
}

void MahjongDebugManager::SetDahaiTargetID() {
    Debug().DaHaiSelectForceTargetID = dahaiTargetPlayerDropDown->Value();
    SetDahaiActive(true);
}

}  // namespace devtools
