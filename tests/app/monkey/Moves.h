#pragma once

#include <QMetaMethod>

#include "scene/Object.h"
#include "support/app/monkey/Dice.h"

/// Something that QML can do to an object: a call of one of its invokable methods.
struct Move {
    /// With arguments that a finger or a keyboard could give.
    void Make(Dice& dice) const;

    scene::Object* object;
    QMetaMethod method;
};

/// Moves by name, as "title/playButton.Click". The rows of a list share one name.
using Moves = std::map<QString, std::vector<Move>>;

/// Adds the moves of the live objects at and below `root`, whether or not a dialog would cover them in the window.
void CollectMoves(scene::Object& root, Moves& moves, const QString& path = {});
