/*
 * Turns a list of captions and actions into buttons, in the order of the list.
 */
#pragma once

#include <functional>
#include <initializer_list>

#include "scene/widgets/Widgets.h"

namespace devtools {

// What one button shows and what a click on it runs.
struct Command {
    const char* caption;
    std::function<void()> run;
};

/// A button for each command.
inline void AddCommands(scene::List<scene::Button>& buttons, std::initializer_list<Command> commands) {
    for (const Command& command : commands) buttons.Add(command.caption)->OnClick(command.run);
}

}  // namespace devtools
