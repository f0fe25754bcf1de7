#pragma once

#include <QList>
#include <QStringView>

namespace client {

/// Marks that one letter may carry, as a letter of Vietnamese or of pointed Hebrew does; a pile of them overlaps the
/// lines above and below.
inline constexpr int kMostMarksOnALetter = 4;

/// Other players see the name in the rankings, so it holds nothing that would break, turn or overlap their lines: no C0
/// or C1 control, no DEL, no line or paragraph separator, none of the bidirectional marks, embeddings, overrides and
/// isolates, and no more than `kMostMarksOnALetter` combining marks in a row. Nor does it hold what a broken encoding
/// leaves: a lone surrogate, or the replacement character that invalid UTF-8 is read as.
inline bool IsFitForAName(QStringView name) {
    int marks = 0;
    // A lone surrogate comes out as the replacement character.
    for (const char32_t c : name.toUcs4()) {
        if (c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x061c || c == 0x200e || c == 0x200f ||
            (c >= 0x2028 && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069) || c == 0xfffd) {
            return false;
        }
        marks = QChar::isMark(c) ? marks + 1 : 0;
        if (marks > kMostMarksOnALetter) return false;
    }
    return true;
}

}  // namespace client
