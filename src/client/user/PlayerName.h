#pragma once

#include <QStringView>
#include <algorithm>

namespace client {

/// Other players see the name in the rankings, so it holds nothing that would break or turn their lines: no C0 or C1
/// control, no DEL, and none of the bidirectional embeddings, overrides and isolates. Each of them is one UTF-16 unit.
inline bool IsFitForAName(QStringView name) {
    return std::ranges::none_of(name, [](QChar character) {
        const char16_t c = character.unicode();
        return c < 0x20 || (c >= 0x7f && c <= 0x9f) || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
    });
}

}  // namespace client
