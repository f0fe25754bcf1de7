/*
 * Lets the user choose one meld among several candidates by tapping tiles. SetInfo builds the row
 * and, for each tile, the list of candidates that hold it. Taps run through the touch receiver to
 * Select, which changes the choice and lifts its tiles. Decision hands the chosen meld to the
 * callback; Close drops the callback unanswered and shows the hidden objects again.
 */
#include "table/controls/MentsuSelectManager.h"

#include "rules/tile/HaiUtility.h"

namespace table {

void MentsuSelectHaiTouch::Initialize(std::function<void(int)> touchAction, int index) {
    _touchAction = std::move(touchAction);
    _index = index;
}

void MentsuSelectHaiTouch::OnPointerUp(bool dragging, bool hoverd) {
    if (hoverd && !dragging) OnPointerClick();
}

void MentsuSelectHaiTouch::OnPointerClick() {
    if (_touchAction && IsRunning()) _touchAction(_index);
}

void MentsuSelectHai2D::Initialize(rules::IHai hai, std::function<void(int)> touchAction, int index,
                                   const QString& color) {
    Initialize(hai, false, true);
    mentsuSelectHaiTouch->Initialize(std::move(touchAction), index);
    SetColor(color);
}

MentsuSelectManager::MentsuSelectManager() {
    decisionButton->OnClick([this] { Decision(); });
}

void MentsuSelectManager::SetInfo(game::MentsuCallback finish, rules::HaiList haiList, const game::NakiParam& nakiParam,
                                  const rules::MentsuList& mentsuList, rules::NakiType nakiType) {
    if (nakiType == rules::NakiType::KaKan || nakiType == rules::NakiType::AnKan) haiList.push_back(nakiParam.Hai);
    _finish = std::move(finish);
    mentsuComb.clear();
    nodeList->Clear();
    for (rules::IHai hai : rules::HaiUtility::Sort(haiList)) {
        // A tile without candidates still gets an entry. That keeps mentsuComb in step with
        // nodeList, so a tapped node's index finds its own candidates.
        rules::MentsuList& usable = mentsuComb.emplace_back(mentsuList);
        std::erase_if(usable, [hai](const rules::IMentsu& mentsu) { return !mentsu.Holds(hai); });
        const QString color = usable.empty() ? tiles::HaiBase::FixedColor : tiles::Hai2D::GetHaiColor(hai.Clone());
        const int index = nodeList->Count();
        nodeList->Add()->Initialize(hai, std::bind_front(&MentsuSelectManager::Select, this), index, color);
    }
    for (scene::Object* object : nonActiveObjes) object->SetActive(false);
    SetActive(true);
    // If no tile has a candidate, the search ends at the size of mentsuComb, which Select ignores.
    Select(static_cast<int>(std::ranges::find_if_not(mentsuComb, &rules::MentsuList::empty) - mentsuComb.begin()));
}

void MentsuSelectManager::Select(int index) {
    if (index >= std::ssize(mentsuComb) || mentsuComb[index].empty()) return;
    const int count = static_cast<int>(mentsuComb[index].size());
    const int next = selectionProgress + 1;
    // With three candidates, repeated taps on one tile go 0, 1, 2 and back to 0; a tap on another
    // tile starts at 0.
    selectionProgress = index == lastSelectIndex && next < count ? next : 0;
    lastSelectIndex = index;
    for (MentsuSelectHai2D* node : nodeList->All()) {
        Selected().Holds(node->GetIHai()) ? node->SetDaHai() : node->ResetDaHai();
    }
}

void MentsuSelectManager::Decision() {
    // The callback is taken out before it runs, so a second press does nothing. It gets its own
    // meld object, since a new SetInfo clears the list that Selected refers into.
    if (_finish) std::exchange(_finish, {})(rules::IMentsu(Selected()));
}

void MentsuSelectManager::Close() {
    _finish = {};
    SetActive(false);
    for (scene::Object* object : nonActiveObjes) object->SetActive(true);
}

}  // namespace table
