/*
 * Mirrors the player's hand as a row of larger tiles and scrolls that row to a chosen tile. Update
 * drives it: it refills the nodes when the number of tiles has changed, copies the state of the
 * mirrored tiles, starts a new glide if the window was remeasured, and then moves the strip.
 * SelectionHai only sets the start, goal and timer of a glide, which Scroll carries out over the
 * following frames.
 */
#include "table/controls/PlayerTehaiScroller.h"

#include "round/table/MahjongManager.h"
#include "scene/Runtime.h"

namespace table {

namespace {

/// A strip no wider than this never scrolls.
constexpr double kFittingWidth = 240;

}  // namespace

void TehaiScrollerHaiTouch::OnPointerEnter() {
    if (target_) target_->OnPointerEnterEvent(true);
}

void TehaiScrollerHaiTouch::OnPointerDown() {
    if (target_) target_->OnPointerDownEvent();
}

void TehaiScrollerHaiTouch::OnPointerUp(bool dragging, bool hoverd) {
    if (target_) target_->OnPointerUpEvent(dragging, true, hoverd);
}

void TehaiScrollerHaiTouch::OnPointerExit() {
    if (target_) target_->OnPointerExitEvent();
}

void PlayerTehaiScrollNode::Initialize(tiles::Hai2D& hai, const QString& color) {
    _hai = &hai;
    Initialize(hai.Hai().Clone(), false, true);
    SetColor(color);
    tehaiScrollerHaiTouch->Initialize(PlayerTehaiScroller::GetHaiTouch(&hai));
}

void PlayerTehaiScrollNode::Follow() {
    SetLift(_hai->Lift());
    SetSelected(_hai->Selected());
    SetSafePai(_hai->safePaiEffect->IsActive());
}

PlayerTehaiScroller::PlayerTehaiScroller(game::PlayerBase& player) : player(player) {
    for (int i = 0; i < game::MahjongManager::TeHaiCount; ++i) playerTehaiScrollNode->Add()->SetActive(false);
    // The three measures share this signal, so a flag gathers their changes and Update answers
    // them with a single glide.
    connect(this, &PlayerTehaiScroller::measured, this, [this] { remeasured_ = true; });
}

tiles::HaiTouch* PlayerTehaiScroller::GetHaiTouch(tiles::HaiBase* hai) {
    auto* flat = qobject_cast<tiles::Hai2D*>(hai);
    return flat ? flat->GetHaiTouch() : nullptr;
}

void PlayerTehaiScroller::UpdateTehaiData() {
    const auto mirror = [](PlayerTehaiScrollNode& node, tiles::HaiBase* hai) {
        auto* flat = qobject_cast<tiles::Hai2D*>(hai);
        if (flat) node.Initialize(*flat, flat->GetHaiColor());
        node.SetActive(flat);
    };
    const auto& row = *player.TeHai().row;
    for (int i = 0; i < playerTehaiScrollNode->Count(); ++i) {
        mirror(*playerTehaiScrollNode->At(i), i < row.Count() ? row.At(i) : nullptr);
    }
    SetTehaiCount(row.Count());
    mirror(*tsumoHaiTehaiScrollNode, player.Drawn() ? &player.GetTsumoHai() : nullptr);
}

std::vector<PlayerTehaiScrollNode*> PlayerTehaiScroller::ShownNodes() const {
    std::vector<PlayerTehaiScrollNode*> nodes = playerTehaiScrollNode->All();
    nodes.push_back(tsumoHaiTehaiScrollNode);
    // The order matters: SelectionHai turns a node's index into a position. With hidden nodes
    // gone, the drawn tile comes straight after the hand, at index 10 beside ten tiles.
    std::erase_if(nodes, [](const scene::Object* node) { return !node->IsActive(); });
    return nodes;
}

void PlayerTehaiScroller::Update() {
    const int count = player.TeHai().row->Count() + player.Drawn().has_value();
    // A count is never negative, so the -1 from ResetList forces a refill. It has to precede
    // Follow, which reads the mirrored tiles through the nodes' pointers.
    if (std::exchange(_lastTehaiCount, count) != count) UpdateTehaiData();
    for (PlayerTehaiScrollNode* node : ShownNodes()) node->Follow();
    // A turn of the device moves every node, and the strip follows the tile that the user sees lifted.
    if (std::exchange(remeasured_, false)) SelectionHai(InSight());
    Scroll();
}

void PlayerTehaiScroller::Scroll() {
    double x = ContentX();
    if (scrollSelectLerpTime > 0) {
        scrollSelectLerpTime = std::max(0.0, scrollSelectLerpTime - scene::Time().realDelta);
        // The timer runs down, hence the swapped ends: a ratio of 1 gives `from_` and 0 gives
        // `target_`.
        x = std::lerp(target_, from_, scrollSelectLerpTime / scrollSelectLerpTimeMax);
    }
    // A strip narrower than its view makes the upper bound negative; the outer max then holds it
    // at 0.
    SetContentX(std::max(0.0, std::min(x, haiEreaWidth - scrollEreaWidth)));
}

PlayerTehaiScrollNode* PlayerTehaiScroller::NodeOf(const tiles::HaiBase& hai) const {
    const auto nodes = ShownNodes();
    const auto node = std::ranges::find(nodes, hai.OriginalID(), &tiles::HaiBase::OriginalID);
    return node == nodes.end() ? nullptr : *node;
}

const PlayerTehaiScrollNode* PlayerTehaiScroller::Lifted() const {
    const auto nodes = ShownNodes();
    const auto lifted = std::ranges::find_if(nodes, &tiles::Hai2D::Selected);
    return lifted == nodes.end() ? nullptr : *lifted;
}

const PlayerTehaiScrollNode* PlayerTehaiScroller::InSight() const {
    if (const PlayerTehaiScrollNode* lifted = Lifted()) return lifted;
    const auto nodes = ShownNodes();
    const auto aimed = std::ranges::find(nodes, aimed_, &tiles::HaiBase::OriginalID);
    if (aimed != nodes.end()) return *aimed;
    return tsumoHaiTehaiScrollNode->IsActive() ? tsumoHaiTehaiScrollNode : nullptr;
}

void PlayerTehaiScroller::SelectionHai(const tiles::HaiBase* hai) {
    if (!hai) return;
    // Noted before the early returns, so that a later remeasuring can still find the tile through
    // InSight.
    aimed_ = hai->OriginalID();
    if (!IsActive() || haiEreaWidth <= kFittingWidth) return;
    const auto nodes = ShownNodes();
    const auto node = std::ranges::find(nodes, hai->OriginalID(), &tiles::HaiBase::OriginalID);
    if (node == nodes.end()) return;
    from_ = ContentX();
    // Centres the tile: at index 4, with tiles 60 wide and a view of 300, 4.5 * 60 - 150 gives
    // 120. Goals beyond either end are left to Scroll to limit.
    target_ = (static_cast<double>(node - nodes.begin()) + 0.5) * nodeWidth - scrollEreaWidth / 2;
    scrollSelectLerpTime = scrollSelectLerpTimeMax;
}

void PlayerTehaiScroller::SelectionHaiTsumo(const tiles::HaiBase* hai) {
    const PlayerTehaiScrollNode* lifted = Lifted();
    SelectionHai(lifted ? lifted : hai);
}

void PlayerTehaiScroller::Dragged(double x) {
    // Ends a running glide, which would otherwise overwrite the dragged position in the next
    // frame.
    scrollSelectLerpTime = 0;
    SetContentX(x);
}

}  // namespace table
