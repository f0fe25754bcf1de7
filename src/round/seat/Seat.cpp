// A seat's tiles, wind and points.

#include <algorithm>

#include "round/Text.h"
#include "round/table/MahjongManager.h"
#include "rules/shanten/ShantenUtil.h"
#include "rules/tile/HaiUtility.h"
#include "store/media/SpriteManager.h"
#include "store/saved/SaveData.h"

namespace game {

using rules::HaiList;
using rules::IHai;

PlayerBase::PlayerBase(MahjongManager& table, int index, bool human)
    : mahjongManager(table), seatTiles(Add<tiles::SeatTiles>(index, human)), index_(index), human_(human) {}

void PlayerBase::SetFan(rules::Fan fan) {
    // Indexed by the value of the wind, so the order must follow that of `rules::Fan`. A value
    // outside 0 to 3 makes `at` throw.
    static constexpr std::array kPlates = {"scoreboard_east", "scoreboard_south", "scoreboard_west",
                                           "scoreboard_north"};
    fan_ = fan;
    fanRenderer->SetSprite(store::SpriteManager::GetText(kPlates.at(static_cast<int>(fan))));
    Q_EMIT fanChanged();
}

QString PlayerBase::FanName() const {
    return ToText(fan_);
}

void PlayerBase::Explain(const QString& text) const {
    if (human_) mahjongManager.roles.presenter->Toast(text);
}

void PlayerBase::Record(ReproductionActionType type, rules::HaiSpan tiles) const {
    ReproductionManager::RecordReproductionAction(ReproductionAction::Of(index_, type, tiles));
}

// Holds when each discard passes `IsYaochu` and none lies in another seat's melds. `daHaiAllList`
// keeps the discards that were called away, which the pond alone might not show. With no discards
// at all, both tests pass and the result is true.
bool PlayerBase::IsNagashiMangen() const {
    const auto wasCalled = [this](IHai discard) {
        return std::ranges::any_of(mahjongManager.AllPlayer(), [&](const PlayerBase* seat) {
            return seat != this && rules::HaiUtility::Contains(tiles::ToHaiList(seat->NakiHai().HaiList()), discard);
        });
    };
    return std::ranges::all_of(daHaiAllList, &IHai::IsYaochu) && std::ranges::none_of(daHaiAllList, wasCalled);
}

std::optional<IHai> PlayerBase::Drawn() const {
    // The view's switch decides, not its tile, so switching the view off is enough to give up the
    // draw.
    return GetTsumoHai().IsActive() ? std::optional(GetTsumoHai().Hai()) : std::nullopt;
}

HaiList PlayerBase::GetAllTeHai() const {
    HaiList all = Hand();
    // The draw goes last: 13 concealed tiles and a draw give 14, with the draw at index 13.
    if (const auto drawn = Drawn()) all.push_back(*drawn);
    return all;
}

std::vector<tiles::HaiBase*> PlayerBase::GetAllTeHaiBase() const {
    std::vector<tiles::HaiBase*> views = TeHai().HaiList();
    // Added even when switched off, so this list can be one longer than that of `GetAllTeHai`.
    views.push_back(&GetTsumoHai());
    return views;
}

rules::SeatView PlayerBase::View() const {
    return {.fan = fan_,
            .playerName = PlayerName().toStdString(),
            .point = Point(),
            .turnCount = turnCount,
            .reach = _reach,
            .doujunFuritenFlag = doujunFuritenFlag,
            .teHai = Hand(),
            .tsumo = Drawn(),
            .furoList = Melds(),
            .kawa = Kawa().GetHaiList(),
            .daHaiAllList = daHaiAllList,
            .genbutsuHai = genbutsuHai};
}

void PlayerBase::Tsumo(IHai tsumo) {
    tiles::HaiBase& view = GetTsumoHai();
    view.Initialize(tsumo, false, !human_);
    view.FixedPrintEffect();
    // From here on `Drawn` reports the tile, so the view has to hold it already.
    view.SetActive(true);
    doujunFuritenFlag = false;
    ++turnCount;
    Record(ReproductionActionType::Tsumo, {&tsumo, 1});
}

int PlayerBase::ShantenUpdate(rules::HaiSpan haiList, rules::MentsuSpan furoList) {
    const int shanten = rules::ShantenUtil::GetBestShantenAll(haiList, furoList, true);
    // Goes through the virtual overload, so a subclass that overrides it hears of each new value.
    ShantenUpdate(shanten);
    return shanten;
}

void PlayerBase::DoraUpdateAction(IHai plusDora) {
    if (!store::SaveData::DoraMark()) return;
    const auto redraw = [&](const auto& views) {
        for (tiles::HaiBase* view : views) {
            // Compares kinds, so each copy of the new dora in the melds and the pond is redrawn.
            // The concealed tiles are left alone here.
            if (view->Id() == plusDora.Id()) view->TextureUpdate();
        }
    };
    redraw(NakiHai().HaiList());
    redraw(Kawa().GetHai3D());
}

void PlayerBase::ReachEffect() {
    SetPoint(Point() - kReachStick);
    tenbo1000->SetActive(true);
}

// Takes back what `ReachEffect` did, with the same constant. Run without it, this would give the
// seat points it never paid.
void PlayerBase::ReachFailureEffect() {
    SetPoint(Point() + kReachStick);
    tenbo1000->SetActive(false);
}

}  // namespace game
