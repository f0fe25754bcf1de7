#pragma once

#include <array>
#include <optional>

#include "round/table/MahjongManager.h"
#include "scene/helpers/AnimationEffect.h"
#include "scene/widgets/Widgets.h"

namespace table {

/// Announces a call, a riichi, a win or an abortive draw. The hand waits until the word has gone.
class TextEffect : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SCENE_CHILD(scene::Image, word)
    SCENE_CHILD(scene::Image, fanImage)
    SCENE_HIDDEN(scene::AnimationEffect, animationEffect)
    /// Covers the table for as long as the announcement lasts.
    SCENE_HIDDEN(scene::Object, filter)
    /// The place of the seat that speaks.
    SCENE_PROPERTY(int, seat, Seat)
    /// The word ends the hand, and is shown across the whole table.
    SCENE_PROPERTY(bool, decisive, Decisive)

public:
    static constexpr std::array FanSpriteStrings{"east", "south", "shacha", "north"};

    explicit TextEffect(game::MahjongManager& table) : mahjongManager(table) {}

    /// `name` is a text sprite's. With "ron", the tile won on starts to blink.
    void Execute(const QString& name, const game::PlayerBase& player, game::Action finish,
                 std::optional<rules::IHai> hai = {});
    void Naki(const rules::IMentsu& mentsu, const game::PlayerBase& player, game::Action finish);

private:
    scene::Routine Effect(QString name, const game::PlayerBase& player, game::Action finish,
                          std::optional<rules::IHai> hai);
    tiles::HaiBase* FindDiscard(rules::IHai hai, const game::PlayerBase& winner) const;

    game::MahjongManager& mahjongManager;
};

}  // namespace table
