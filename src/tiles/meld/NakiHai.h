#pragma once

#include <optional>
#include <vector>

#include "tiles/meld/Furo.h"

namespace tiles {

/// A seat's melds, in the order they were made.
class NakiHaiBase : public scene::Spatial {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// In display order.
    SCENE_LIST(tiles::FuroBase, melds)

public:
    const std::vector<FuroBase*>& GetFuroList() const { return _furoList; }
    /// The melds as the rules read them.
    rules::MentsuList MentsuList() const;
    /// The tiles of all the melds.
    std::vector<HaiBase*> HaiList() const;

    void Naki(rules::IMentsu mentsu);
    /// Whether a tile that is not fixed can extend a pon; `who` then becomes the index of that pon's called tile.
    bool IsKaKan(rules::HaiSpan haiList, int& who) const;
    /// Takes the pon of that kind away and returns it with `hai` added, for `Naki` to lay out.
    std::optional<rules::IMentsu> KaKan(rules::IHai hai);

Q_SIGNALS:
    void meldAdded();

protected:
    virtual FuroBase* NewFuro() = 0;
    virtual void SetPosition() = 0;

private:
    std::vector<FuroBase*> _furoList;
};

/// Flat melds, the newest on the left.
class NakiHai2D : public tiles::NakiHaiBase {
protected:
    FuroBase* NewFuro() override { return melds->Object::Add<Furo2D>(); }
    void SetPosition() override { GetFuroList().back()->SetSiblingIndex(0); }
};

class NakiHai3D : public tiles::NakiHaiBase {
public:
    /// The melds run on leftwards in one line; otherwise each takes a line of its own.
    bool Vertical = true;

protected:
    FuroBase* NewFuro() override { return melds->Object::Add<Furo3D>(); }
    void SetPosition() override;
};

}  // namespace tiles
