#pragma once

#include <QStringList>

/// The verbs of miruteo-check. A verb takes the arguments after its name and returns the exit code.
namespace check {

int Shanten(const QStringList& arguments);
int Score(const QStringList& arguments);
int Play(const QStringList& arguments);
int Replay(const QStringList& arguments);

}  // namespace check
