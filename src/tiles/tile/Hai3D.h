#pragma once

#include "tiles/tile/HaiBase.h"

namespace tiles {

/// A tile on the 3D table. All of them share one mesh and one material; each names only its face and its colour.
class Hai3D : public tiles::HaiBase {
    Q_OBJECT
    QML_ELEMENT

public:
    void ToHorizontal() override { SetSideways(true); }
    void ChangeHai(HaiBase* other) override;

    /// This discard was called away.
    bool kawaNaki = false;

protected:
    void SetTexture() override;
    HaiBase* MakeCopy(scene::Object* parent) const override { return parent->Add<Hai3D>(); }

private:
    QString MarkColor() const;
};

}  // namespace tiles
