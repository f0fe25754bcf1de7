#include "tiles/SeatTiles.h"

#include <algorithm>
#include <ranges>

namespace tiles {

namespace {

// As seen from the seat, with the middle of the table at the origin.
constexpr float kOnItsBack = kHaiSize.z() / 2;
constexpr float kOnItsEnd = kHaiSize.y() / 2;
constexpr QVector3D kPondCorner{-kHaiSize.x() * Kawa::Col / 2, -0.48f, kOnItsBack};
constexpr QVector3D kHandLeftEnd{-1.05f, -1.36f, kOnItsEnd};
constexpr QVector3D kMeldsRightEnd{1.24f, -1.36f, kOnItsBack};
constexpr float kLeftRim = -1.6f;
constexpr QRectF kNamePlace{-1.155, 1.025, 0.6, 0.13};
/// A full hand with its drawn tile and the gaps on both sides of that, in tile widths.
constexpr float kHandSpan = 15;

}  // namespace

SeatTiles::SeatTiles(int seatIndex, bool flat)
    : teHai(AddHand(flat)),
      tsumo(teHai->NewHai(teHai)),
      kawa(Add<Kawa>()),
      nakiHai(flat ? static_cast<NakiHaiBase*>(Add<NakiHai2D>()) : Add<NakiHai3D>()) {
    SetLocalEulerAngles({0, 0, 90.0f * static_cast<float>(seatIndex)});
    tsumo->SetActive(false);
    kawa->SetLocalPosition(kPondCorner);
    nakiHai->SetLocalPosition(kMeldsRightEnd);
    connect(nakiHai, &NakiHaiBase::meldAdded, this, &SeatTiles::MakeRoomForMelds);
}

// A meld is wider than the three tiles that it takes from the hand.
void SeatTiles::MakeRoomForMelds() {
    float left = kMeldsRightEnd.x() - kHandSpan * kHaiSize.x();
    for (const FuroBase* furo : nakiHai->GetFuroList()) left -= furo->Width() - 3 * kHaiSize.x();
    QVector3D place = kHandLeftEnd;
    place.setX(std::clamp(left, kLeftRim, kHandLeftEnd.x()));
    static_cast<scene::Spatial*>(teHai->Parent())->SetLocalPosition(place);
}

// The hand moves when it is opened, so its place is held by a mount.
TeHaiBase* SeatTiles::AddHand(bool flat) {
    auto* mount = Add<scene::Spatial>();
    mount->SetLocalPosition(kHandLeftEnd);
    return flat ? static_cast<TeHaiBase*>(mount->Add<TeHai2D>()) : mount->Add<TeHai3D>();
}

QRectF SeatTiles::NamePlace() const {
    return kNamePlace;
}

HaiBase* SeatTiles::GetTargetHaiBase(rules::IHai hai) const {
    if (!hai.IsValid()) return nullptr;
    const std::vector<Hai3D*> discards = kawa->GetHai3D();
    for (HaiBase* view : discards | std::views::reverse) {
        if (view->OriginalID() == hai.OriginalID()) return view;
    }
    for (HaiBase* view : nakiHai->HaiList()) {
        if (view->OriginalID() == hai.OriginalID()) return view;
    }
    return nullptr;
}

}  // namespace tiles
