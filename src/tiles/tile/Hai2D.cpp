/*
 * Picks the sprite and colour of a flat tile and animates its lift. `MoveTo` stops the running
 * routine and starts one from the current height, so a change of mind half way does not jump.
 * `selected` records the goal of that movement rather than its progress.
 */
#include "tiles/tile/Hai2D.h"

#include <algorithm>
#include <cmath>

#include "scene/Runtime.h"
#include "store/media/SpriteManager.h"

namespace tiles {

namespace {

constexpr double kLiftSeconds = 0.017;
constexpr double kBobHeight = 2;
constexpr double kBobRadiansPerSecond = 2;
constexpr QVector3D kAboveTheFelt{0, 0, 0.5f};

}  // namespace

void Hai2D::ChangeHai(HaiBase* other) {
    const int own = SiblingIndex();
    SetSiblingIndex(other->SiblingIndex());
    other->SetSiblingIndex(own);
}

void Hai2D::SetColor() {
    if (!ignoreHaiColor) SetColor(GetHaiColor());
}

QString Hai2D::GetHaiColor(rules::IHai hai) {
    return hai.IsFixed() ? FixedColor : HasDoraMark(hai) ? DoraMarkColor : WhiteColor;
}

void Hai2D::SetTexture() {
    SetColor();
    const auto& sprites = ImageFront() ? store::SpriteManager::HaiFront() : store::SpriteManager::Hai();
    // The back needs no valid tile. A face-up tile that is not valid keeps the sprite it had.
    if (Reverse()) {
        SetSprite(sprites.Back);
    } else if (const rules::IHai hai = Hai(); hai.IsValid()) {
        SetSprite(sprites.Face(static_cast<int>(hai.HaiType()), hai.Number(), hai.IsAka()));
    }
}

HaiBase* Hai2D::MakeCopy(scene::Object* parent) const {
    auto* copy = parent->Add<Hai2D>();
    copy->SetImageFront(ImageFront());
    return copy;
}

QVector3D Hai2D::FlightStart() {
    // Drops the answer to an earlier request. The new one has to arrive through `PlaceOver` while
    // `locating` is being emitted; without it the tile's own position is used.
    tablePoint_.reset();
    Q_EMIT locating();
    return tablePoint_ ? *tablePoint_ + kAboveTheFelt : Position();
}

// Switching the tile off ends its routine, which must not leave it half way.
void Hai2D::OnDisable() {
    SetLift(Selected() ? DaHai : 0);
}

void Hai2D::MoveTo(double height, bool bob) {
    haiSelectRoutine.Stop();
    SetSelected(height > 0);
    // A tile that is not live takes its final height at once, without a routine.
    if (!IsLive()) {
        SetLift(height);
    } else if (bob || Lift() != height) {
        haiSelectRoutine = StartRoutine(HaiSelectAnimation(height, bob));
    }
}

scene::Routine Hai2D::HaiSelectAnimation(double height, bool finishAnime) {
    const double start = Lift();
    for (double time = 0; time < kLiftSeconds;) {
        time += scene::Time().realDelta;
        co_await scene::NextFrame();
        // The clamp ends the lift exactly at `height`: frames of 0.016 s give 0.94 and then 1.88,
        // which counts as 1.
        SetLift(std::lerp(start, height, std::clamp(time / kLiftSeconds, 0.0, 1.0)));
    }
    // With `finishAnime` this loop runs until the routine is stopped, swinging between 3 and 7 for
    // a height of 5. Without it the routine ends here.
    for (double angle = 0; finishAnime;) {
        angle += kBobRadiansPerSecond * scene::Time().realDelta;
        co_await scene::NextFrame();
        SetLift(height + kBobHeight * std::sin(angle));
    }
}

}  // namespace tiles
