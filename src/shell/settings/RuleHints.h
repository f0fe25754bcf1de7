#pragma once

#include <QString>

#include "rules/table/SettingType.h"

namespace shell {

/// What a house rule means, in one line for a beginner.
QString RuleHint(rules::SettingType type);

}  // namespace shell
