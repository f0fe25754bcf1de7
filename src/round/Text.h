#pragma once

#include <QString>
#include <string_view>

#include "rules/tile/Fan.h"

namespace game {

/// The rules speak UTF-8.
inline QString ToText(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text));
}

inline QString ToText(rules::Fan fan) {
    return ToText(rules::FanExtentions::GetName(fan));
}

}  // namespace game
