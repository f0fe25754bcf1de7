// The dora indicators: one at the deal, one more with every kan.

#include "round/Text.h"
#include "round/table/MahjongManager.h"
#include "rules/table/TableUtil.h"
#include "store/debug/MahjongDebugManager.h"
#include "store/media/SpriteManager.h"

namespace game {
namespace {

using rules::IHai;

/// The indicator `depth` tiles from the wall's end, which is the `number`th of its list.
IHai IndicatorAt(rules::HaiSpan yama, std::size_t depth, std::size_t number) {
    // The developer's test takes the indicators from the fixed tile list, so they are the same in
    // each hand.
    if (store::Debug().DebugMode && store::Debug().DoraTest) return rules::MahjongUtil::HaiTypeArray.at(number);
    return yama[yama.size() - 1 - depth];
}

void ShowIndicators(const scene::List<scene::Image>& images, rules::HaiSpan indicators) {
    for (int i = 0; i < images.Count(); ++i) {
        // Places beyond the list get an invalid tile, which `GetHaiSprite` draws as a back.
        const IHai hai = i < std::ssize(indicators) ? indicators[i] : IHai();
        const bool marked = hai.IsValid() && tiles::HasDoraMark(hai);
        images.At(i)->SetSprite(MahjongManager::GetHaiSprite(hai));
        images.At(i)->SetColor(marked ? tiles::HaiBase::DoraMarkColor : tiles::HaiBase::WhiteColor);
    }
}

}  // namespace

bool MahjongManager::DoraAble() const {
    return std::ssize(State().doraHyoujiHaiList) < doraMax;
}

QString MahjongManager::GetHaiSprite(IHai hai) {
    const auto& sprites = store::SpriteManager::HaiFront();
    return hai.IsValid() ? sprites.Face(static_cast<int>(hai.HaiType()), hai.Number(), hai.IsAka()) : sprites.Back;
}

void MahjongManager::ResetDora() {
    GameState& state = State();
    // All four lists go together, because `SetUraDoraUpdate` compares their lengths and a leftover
    // would hide a new indicator.
    for (auto* list : {&state.doraHyoujiHaiList, &state.doraHaiList, &state.uraDoraHyoujiHai, &state.uraDoraHai})
        list->clear();
    tiles::WatchDora(&state.doraHaiList);
    // With the lists empty, this turns every indicator face down.
    DoraPrintUpdate();
}

void MahjongManager::RevealDora() {
    // The order matters: the hidden indicators are filled up to the number of open ones, and the
    // seats are told of the newest dora, so the new one must be in the list first.
    GetNextDora();
    DoraPrintUpdate();
    SetUraDoraUpdate();
    DoraUpdateAction(State().doraHaiList.back());
}

void MahjongManager::GetNextDora() {
    if (!DoraAble()) return;
    GameState& state = State();
    const std::size_t number = state.doraHyoujiHaiList.size();
    // The number is taken before the append, so the first indicator is number 0, the very last
    // tile of the wall, and the next lies one tile further in.
    const IHai indicator = state.doraHyoujiHaiList.emplace_back(IndicatorAt(_yama, number, number));
    // Whatever the function's name suggests, it is given the indicator here and its result is kept
    // as the dora.
    const IHai dora = state.doraHaiList.emplace_back(rules::MahjongUtil::DoraToDoraHyouji(indicator));
    store::MahjongDebugManager::DebugLogPrint("ドラ牌は" + ToText(ToString(dora.HaiName())));
}

void MahjongManager::SetUraDoraUpdate() {
    GameState& state = State();
    // With the rule off both hidden lists stay empty, so `PrintUraDora` shows only backs.
    if (state.SettingVaules.IsOff(rules::SettingType::Uradora)) return;
    // Adds just what is missing, so a repeated call changes nothing: with one hidden and two open,
    // only number 1 is added.
    for (std::size_t number = state.uraDoraHyoujiHai.size(); number < state.doraHyoujiHaiList.size(); ++number) {
        // The hidden indicators start behind the places kept for the open ones: if `doraMax` is 5,
        // the first is the sixth tile from the end.
        const IHai indicator = state.uraDoraHyoujiHai.emplace_back(IndicatorAt(_yama, doraMax + number, number));
        state.uraDoraHai.push_back(rules::MahjongUtil::DoraToDoraHyouji(indicator));
    }
}

void MahjongManager::DoraPrintUpdate() {
    ShowIndicators(*doraImage, State().doraHyoujiHaiList);
}

void MahjongManager::DoraUpdateAction(IHai plusDora) {
    for (PlayerBase* seat : seats_) seat->DoraUpdateAction(plusDora);
}

void MahjongManager::PrintUraDora() {
    ShowIndicators(*uraDoraImage, State().uraDoraHyoujiHai);
    uraDoraRoot->SetActive(true);
}

}  // namespace game
