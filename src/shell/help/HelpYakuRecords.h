#pragma once

#include <QStringList>

namespace shell {

/// The yaku list in its order, each entry as the text that `HelpYakuModel` reads.
QStringList HelpYakuModelDataStrings();

}  // namespace shell
