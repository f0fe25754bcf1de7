#include "tiles/tile/Hai3D.h"

#include "store/media/SpriteManager.h"
#include "store/saved/SaveData.h"

namespace tiles {

void Hai3D::ChangeHai(HaiBase* other) {
    const QVector3D own = LocalPosition();
    SetLocalPosition(other->LocalPosition());
    other->SetLocalPosition(own);
}

void Hai3D::SetTexture() {
    // A hidden tile has no ink at all, which tells it from the framed face of the white dragon.
    const rules::IHai hai = Hai();
    const auto& faces = store::SpriteManager::HaiFront();
    SetSprite(ignoreHaiColor ? QString() : faces.Face(static_cast<int>(hai.HaiType()), hai.Number(), hai.IsAka()));
    SetColor(ignoreHaiColor ? WhiteColor : MarkColor());
}

QString Hai3D::MarkColor() const {
    if (kawaNaki && store::SaveData::NakiHaiStayKawa()) return KanaNakiColor;
    if (HasDoraMark(Hai())) return DoraMarkColor;
    if (IsTsumoGiri() && store::SaveData::TsumoGiriMark()) return TsumoGiriMarkColor;
    return WhiteColor;
}

}  // namespace tiles
