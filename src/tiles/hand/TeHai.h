#pragma once

#include <optional>
#include <vector>

#include "tiles/tile/Hai2D.h"
#include "tiles/tile/Hai3D.h"

namespace tiles {

/// A seat's concealed hand, without the drawn tile.
class TeHaiBase : public scene::Spatial {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The tiles as they are displayed: sorted.
    SCENE_LIST(tiles::HaiBase, row)

public:
    /// The views in order of arrival, on which hand records rely.
    const std::vector<HaiBase*>& HaiList() const { return _haiList; }
    /// Their tiles, in the same order.
    rules::HaiList Tiles() const { return ToHaiList(_haiList); }

    /// Binds the tiles that arrive from now on to a seat.
    void SetPlayer(TehaiListener* player) { _player = player; }
    void Initialize(TehaiListener* player, rules::HaiSpan haiList);
    /// Replaces the whole hand.
    void HaiPai(rules::HaiSpan haiList);
    void AddHai(rules::HaiSpan haiList);
    void AddHai(rules::IHai hai) { AddHai({&hai, 1}); }

    /// Strikes one equal tile from `haiList` for each exception, and destroys the first hand tile equal to each that
    /// is left. Returns those.
    rules::HaiList RemoveHai(rules::HaiSpan haiList, rules::HaiSpan exception);
    rules::HaiList RemoveHai(rules::IHai hai) { return RemoveHai({&hai, 1}, {}); }

    /// Sorts the display and returns its order.
    virtual std::vector<HaiBase*> Sort();
    /// `row` is in order again, after each change of its tiles.
    Q_SIGNAL void rowSorted();
    /// The first tile of that kind, or null.
    HaiBase* Find(rules::IHai hai) const;

    bool IsChi(rules::IHai hai) const;
    bool IsPon(rules::IHai hai) const;
    /// Without a tile: whether the hand alone holds a quad.
    bool IsDaiminkan(std::optional<rules::IHai> hai) const;
    /// Whether the hand and the tile hold a quad of any kind.
    bool IsAnkan(std::optional<rules::IHai> hai) const;

    virtual void Open(bool /*value*/) {}
    virtual bool IsIgnoreHaiColor() const { return true; }

    /// Makes a tile of this hand's variant, in the hand's own space.
    virtual HaiBase* NewHai(scene::Object* parent) const = 0;

private:
    TehaiListener* _player = nullptr;
    std::vector<HaiBase*> _haiList;
};

/// The user's hand: flat tiles, always face up.
class TeHai2D : public tiles::TeHaiBase {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsIgnoreHaiColor() const override { return false; }
    HaiBase* NewHai(scene::Object* parent) const override { return parent->Add<Hai2D>(); }

    /// Lifts this tile and no other.
    void SetDaHai(Hai2D* hai);
    void ResetDaHai();
};

/// A computer's hand: it stands on the table with blank faces until it is opened.
class TeHai3D : public tiles::TeHaiBase {
    Q_OBJECT

public:
    std::vector<HaiBase*> Sort() override;
    /// Lays the hand down face up, or stands it up again.
    void Open(bool value) override;
    HaiBase* NewHai(scene::Object* parent) const override;
};

}  // namespace tiles
