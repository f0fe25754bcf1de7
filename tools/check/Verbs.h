#pragma once

#include <QStringList>

/// The verbs of miruteo-check, a file each. A verb takes the arguments after its name and returns the exit code.
namespace check {

int Shanten(const QStringList& arguments);
int Score(const QStringList& arguments);

}  // namespace check
