#include "tiles/tile/Hai3D.h"

#include "store/media/SpriteManager.h"
#include "store/saved/SaveData.h"

namespace tiles {

namespace {

/// The white dragon, whose face is blank.
constexpr rules::IHai kBlank{rules::HaiType::Sangen, 1};

}  // namespace

void Hai3D::ChangeHai(HaiBase* other) {
    const QVector3D own = LocalPosition();
    SetLocalPosition(other->LocalPosition());
    other->SetLocalPosition(own);
}

void Hai3D::SetTexture() {
    const rules::IHai face = ignoreHaiColor ? kBlank : Hai();
    SetSprite(store::SpriteManager::HaiFront().Face(static_cast<int>(face.HaiType()), face.Number(), face.IsAka()));
    SetColor(ignoreHaiColor ? WhiteColor : MarkColor());
}

QString Hai3D::MarkColor() const {
    if (kawaNaki && store::SaveData::NakiHaiStayKawa()) return KanaNakiColor;
    if (HasDoraMark(Hai())) return DoraMarkColor;
    if (IsTsumoGiri() && store::SaveData::TsumoGiriMark()) return TsumoGiriMarkColor;
    return WhiteColor;
}

}  // namespace tiles
