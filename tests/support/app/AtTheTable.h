#pragma once

#include "app/screens/GameScreen.h"

/// Gives `AppTest` or `Tour` the parts of the table's screen. They are looked up each time, since every hand has its
/// own.
template <class Fixture>
class AtTheTable : public Fixture {
protected:
    app::GameScreen& Screen() { return this->template Find<app::GameScreen>(); }
    game::MahjongManager& Table() { return *Screen().mahjongManager; }
    table::Player& User() { return *Screen().User(); }
};
