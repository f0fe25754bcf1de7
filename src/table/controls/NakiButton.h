#pragma once

#include "round/seat/PlayerBase.h"
#include "scene/widgets/Widgets.h"

namespace table {

/// The call panel: one button for each thing that the table offers the user. Declare it with SCENE_HIDDEN.
class NakiButton : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    /// By `NakiType`.
    SCENE_LIST(scene::Button, playerNakiButtons)
    /// The panel's captions: something can be declared; the hand is won.
    SCENE_HIDDEN(scene::Object, declarationOpen)
    SCENE_HIDDEN(scene::Object, declarationRoot)
    SCENE_PROPERTY(bool, offersRon, OffersRon)
    /// Both kinds of kan are offered, so their buttons must say which is which.
    SCENE_HIDDEN(scene::Object, ankanKakanFukugo)
    /// Riichi and tsumo, beside the other or alone.
    SCENE_HIDDEN(scene::Object, tsumoActiveReachButton)
    SCENE_HIDDEN(scene::Object, tsumoNotActiveReachButton)
    SCENE_HIDDEN(scene::Object, reachActiveTsumoButton)
    SCENE_HIDDEN(scene::Object, reachNotActiveTsumoButton)

public:
    NakiButton();

    scene::Button& Of(rules::NakiType type) const { return *playerNakiButtons->At(static_cast<int>(type)); }

    void On(const game::Offers& types);
    void Off();
    /// Shows the last offers again.
    void Reopen();

Q_SIGNALS:
    void pressed(rules::NakiType type);

private:
    bool Offers(rules::NakiType type) const { return Of(type).IsActive(); }
};

}  // namespace table
