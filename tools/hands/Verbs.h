#pragma once

/// The verbs of miruteo-hands, which makes the recorded hands that are built into the game. A verb prints its result,
/// the same on every run, and returns the exit code.
namespace hands {

int Tell();
int Tutorials();
int Videos();

}  // namespace hands
