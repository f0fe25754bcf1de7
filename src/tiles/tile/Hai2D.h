#pragma once

#include <optional>

#include "tiles/tile/HaiBase.h"
#include "tiles/touch/HaiTouch.h"

namespace tiles {

/// A flat tile, which the screen lays out among its siblings.
class Hai2D : public tiles::HaiBase {
    Q_OBJECT
    QML_ELEMENT
    /// How far the picture stands above its place.
    SCENE_PROPERTY(double, lift, Lift)
    /// The tile is lifted, or on its way up.
    SCENE_PROPERTY(bool, selected, Selected)
    /// The tile lies on its back, and does not stand in a hand.
    SCENE_PROPERTY(bool, imageFront, ImageFront)
    SCENE_HIDDEN(scene::Object, safePaiEffect)
    SCENE_CHILD(tiles::HaiTouch, haiTouch)
    Q_PROPERTY(tiles::HaiTouchBase* receiver READ Receiver CONSTANT)

public:
    static constexpr double DaHai = 5;

    using HaiBase::Initialize;
    void Initialize(TehaiListener* player) override { haiTouch->Initialize(player, this); }

    void FixedPrintEffect() override { SetColor(); }
    void ToHorizontal() override { SetSideways(!Sideways()); }
    void ChangeHai(HaiBase* other) override;

    /// Lifts the tile, which then bobs until `ResetDaHai` lowers it.
    void SetDaHai() { MoveTo(DaHai, true); }
    void ResetDaHai() { MoveTo(0, false); }
    void SetSafePai(bool safe) { safePaiEffect->SetActive(safe); }

    using HaiBase::SetColor;
    /// Takes the colour of `GetHaiColor`, unless that is ignored.
    void SetColor();
    /// Grey when fixed, else the dora mark, else white.
    static QString GetHaiColor(rules::IHai hai);
    QString GetHaiColor() const { return GetHaiColor(Hai()); }
    HaiTouch* GetHaiTouch() const { return haiTouch; }
    /// Where the window sends the pointer's events.
    virtual HaiTouchBase* Receiver() const { return haiTouch; }

    QVector3D FlightStart() override;
    /// The window's answer to `locating`: the point of the felt that this tile covers on screen.
    Q_INVOKABLE void PlaceOver(const QVector3D& tablePoint) { tablePoint_ = tablePoint; }

Q_SIGNALS:
    void locating();

protected:
    void SetTexture() override;
    HaiBase* MakeCopy(scene::Object* parent) const override;
    void OnDisable() override;

private:
    void MoveTo(double height, bool bob);
    scene::Routine HaiSelectAnimation(double height, bool finishAnime);

    scene::RoutineHandle haiSelectRoutine;
    std::optional<QVector3D> tablePoint_;
};

}  // namespace tiles
