/*
 * Ties each sound's enumerator to the name of its clip by position.
 */
#pragma once

#include <QString>
#include <array>

namespace store {

struct Sound {
    /// A member's name is the name of its clip in assets/sounds.
    enum class Name {
        // Must stay first: `SoundPool::Se` takes every clip from the second one on as an effect.
        bgm,
        button,
        call,
        close3,
        decide3,
        dice2,
        draw,
        lineup,
        lineup_sample,
        point,
        putout2,
        reach3,
        result,
        ryukyoku2,
        set_sample,
        set1,
        set2,
        start,
        title2,
        win1
    };

    // Must keep the order and length of `Name`, whose value is the index: `draw` is 6, and entry 6
    // is "draw".
    static constexpr std::array kClipNames{
        "bgm",     "button", "call",   "close3",    "decide3",    "dice2", "draw", "lineup", "lineup_sample", "point",
        "putout2", "reach3", "result", "ryukyoku2", "set_sample", "set1",  "set2", "start",  "title2",        "win1"};

    static QString ClipName(Name name) { return kClipNames[static_cast<std::size_t>(name)]; }
};

}  // namespace store
