#pragma once

#include "round/seat/PlayerBase.h"
#include "tiles/tile/Hai2D.h"

namespace table {

/// Relays touches on a tile of the strip to the tile that it mirrors.
class TehaiScrollerHaiTouch : public tiles::HaiTouchBase {
    Q_OBJECT

public:
    void Initialize(tiles::HaiTouch* target) { target_ = target; }

    void OnPointerEnter() override;
    void OnPointerDown() override;
    void OnPointerUp(bool dragging, bool hoverd) override;
    void OnPointerExit() override;

private:
    tiles::HaiTouch* target_ = nullptr;
};

/// A large picture of one tile of the hand.
class PlayerTehaiScrollNode : public tiles::Hai2D {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(table::TehaiScrollerHaiTouch, tehaiScrollerHaiTouch)

public:
    using Hai2D::Initialize;
    void Initialize(tiles::Hai2D& hai, const QString& color);
    /// Takes on the lift and the safe mark of the mirrored tile.
    void Follow();
    tiles::HaiTouchBase* Receiver() const override { return tehaiScrollerHaiTouch; }

private:
    tiles::Hai2D* _hai = nullptr;
};

/// The hand again, in tiles large enough for a finger, on a strip that scrolls to the selected tile.
class PlayerTehaiScroller : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SCENE_LIST(table::PlayerTehaiScrollNode, playerTehaiScrollNode)
    SCENE_HIDDEN(table::PlayerTehaiScrollNode, tsumoHaiTehaiScrollNode)
    /// The nodes that show a tile, without the drawn one.
    SCENE_PROPERTY(int, tehaiCount, TehaiCount)
    /// How far the strip is scrolled.
    SCENE_PROPERTY(double, contentX, ContentX)
    /// From the window: the width of one tile, of the whole strip and of the area that shows it.
    Q_PROPERTY(double nodeWidth MEMBER nodeWidth NOTIFY measured)
    Q_PROPERTY(double haiEreaWidth MEMBER haiEreaWidth NOTIFY measured)
    Q_PROPERTY(double scrollEreaWidth MEMBER scrollEreaWidth NOTIFY measured)

public:
    static constexpr double scrollSelectLerpTimeMax = 0.3;

    explicit PlayerTehaiScroller(game::PlayerBase& player);

    /// Rebuilds the strip in the next frame.
    void ResetList() { _lastTehaiCount = -1; }
    void UpdateTehaiData();

    /// The node that mirrors a tile of the hand, or null.
    PlayerTehaiScrollNode* NodeOf(const tiles::HaiBase& hai) const;
    void SelectionHai(const tiles::HaiBase* hai);
    /// Scrolls to the tile that is lifted, else to the drawn one, as after each draw.
    void SelectionHaiTsumo(const tiles::HaiBase* hai);
    /// The user has dragged the strip there.
    Q_INVOKABLE void Dragged(double x);

    static tiles::HaiTouch* GetHaiTouch(tiles::HaiBase* hai);

    double nodeWidth = 0;
    double haiEreaWidth = 0;
    double scrollEreaWidth = 0;

Q_SIGNALS:
    void measured();

protected:
    void OnEnable() override { ResetList(); }
    void Update() override;

private:
    std::vector<PlayerTehaiScrollNode*> ShownNodes() const;
    const PlayerTehaiScrollNode* Lifted() const;
    /// The node that a double tap would throw: the lifted one, else the one last scrolled to, else the drawn one.
    const PlayerTehaiScrollNode* InSight() const;
    void Scroll();

    game::PlayerBase& player;
    int _lastTehaiCount = -1;
    double scrollSelectLerpTime = 0;
    double from_ = 0;
    double target_ = 0;
    /// The tile last scrolled to, by its `OriginalID`.
    int aimed_ = -1;
    /// The window has measured the strip anew, so that the tile in sight may have moved out of it.
    bool remeasured_ = false;
};

}  // namespace table
