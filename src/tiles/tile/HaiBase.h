#pragma once

#include <QString>
#include <QVector3D>
#include <functional>
#include <ranges>

#include "rules/tile/Hai.h"
#include "scene/Spatial.h"

namespace tiles {

class TehaiListener;

/// Table space is right-handed, with z pointing up from the felt. A tile at rest lies face up, centred on its position.
inline constexpr QVector3D kHaiSize{0.15f, 0.2f, 0.12f};

/// Names the dora that the views mark from now on. The list must stay where it is for the rest of the run.
void WatchDora(const rules::HaiList* doraHaiList);
/// The dora mark is switched on, and the tile is a red five or of a watched kind.
bool HasDoraMark(rules::IHai hai);

/// One displayed tile, which is also the only copy of that tile: the rules read it through `Hai`.
class HaiBase : public scene::Spatial {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The face's ink, and the colour of the body under it.
    SCENE_PROPERTY(QString, sprite, Sprite)
    SCENE_PROPERTY(QString, color, Color, WhiteColor)
    /// On its way from a hand to the pond.
    SCENE_PROPERTY(bool, flying, Flying)
    SCENE_PROPERTY(bool, reverse, Reverse)
    SCENE_PROPERTY(bool, sideways, Sideways)
    SCENE_PROPERTY(bool, blinking, Blinking)
    /// Goes off and on while the tile blinks.
    SCENE_CHILD(scene::Object, attentionObject)

public:
    static inline const QString WhiteColor = "#ffffff";
    static inline const QString FixedColor = "#808080";
    static inline const QString KanaNakiColor = "#aeaeae";
    static inline const QString DoraMarkColor = "#fff581";
    static inline const QString TsumoGiriMarkColor = "#acd3ff";
    static constexpr double attentionTime = 0.5;

    rules::IHai Hai() const { return hai_; }
    int Id() const { return hai_.Id(); }
    int OriginalID() const { return hai_.OriginalID(); }
    bool IsNaki() const { return hai_.IsNaki(); }
    bool IsSengen() const { return hai_.IsSengen(); }
    bool IsFixed() const { return hai_.IsFixed(); }
    bool IsTsumoGiri() const { return hai_.IsTsumoGiri(); }
    // The look follows these at the next `TextureUpdate` or `FixedPrintEffect`.
    void SetIsFixed(bool value) { hai_.SetIsFixed(value); }
    void SetIsSengen(bool value) { hai_.SetIsSengen(value); }
    void SetIsTsumoGiri(bool value) { hai_.SetIsTsumoGiri(value); }

    /// The footprint: x along a row, y across the rows.
    QVector3D Scale() const { return Sideways() ? QVector3D(kHaiSize.y(), kHaiSize.x(), kHaiSize.z()) : kHaiSize; }

    /// Becomes that tile. A called tile and a riichi declaration lie sideways.
    virtual void Initialize(rules::IHai hai, bool reverse = false, bool ignoreHaiColor = false);
    /// Lets touches on this tile reach a seat. Only flat tiles can be touched.
    virtual void Initialize(TehaiListener* /*player*/) {}

    /// A tile of this variant and in this place under `parent`. With `init` it becomes `hai`, its colour ignored.
    HaiBase* Clone(scene::Object* parent, rules::IHai hai, bool init) const;

    void TextureUpdate() { SetTexture(); }
    virtual void FixedPrintEffect() {}
    virtual void ToHorizontal() = 0;
    /// Swaps places with another tile.
    virtual void ChangeHai(HaiBase* other) = 0;
    /// Where in table space this tile sets off from when it is discarded.
    virtual QVector3D FlightStart() { return Position(); }

    void AttentionStart();
    void AttentionStop();

    /// A flat tile keeps whatever colour it is given; a 3D tile hides its face and its marks.
    bool ignoreHaiColor = false;

protected:
    virtual void SetTexture() = 0;
    virtual HaiBase* MakeCopy(scene::Object* parent) const = 0;

private:
    scene::Routine Attention();

    rules::IHai hai_;
    scene::RoutineHandle attentionRoutine;
};

/// The tiles of some views, in their order.
template <std::ranges::input_range Views>
rules::HaiList ToHaiList(const Views& views) {
    rules::HaiList list;
    list.reserve(std::ranges::size(views) + 1);
    for (const HaiBase* view : views) list.push_back(view->Hai());
    return list;
}

}  // namespace tiles
