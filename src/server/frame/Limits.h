#pragma once

#include <QtGlobal>
#include <chrono>

namespace server {

/// What the local server takes, well above what the game sends, in one place; README's "Servers" gives the same
/// figures. Its largest request is a defect report: a hand record (under 2,000 characters in thousands of hands), the
/// hand's turn log (a line for each offer and pass) and up to 1,000 typed characters, under 20 KB as sent, in which no
/// field reaches 5,000 characters. A won hand's upload, the longest form, has ten fields.
struct Limits {
    // Of a request, which the gate checks before the HTTP server reads its body.
    static constexpr qsizetype kLongestHead = 8 * 1024;
    static constexpr qsizetype kLongestBody = 256 * 1024;
    static constexpr qsizetype kMostFields = 32;
    static constexpr qsizetype kLongestField = 32 * 1024;  ///< In characters, name or value.

    // Of the fields that an endpoint keeps, in UTF-16 units, which it asks for with `Request::Text(name, longest)`.
    /// A hand record, and a hand's result line. The longest of thousands of hand records is under 2,000 characters, so
    /// that the TV's longest list is about a tenth of what the game reads; a result line is well under 1,000.
    static constexpr int kLongestRecord = 4000;
    /// A player's name (the game takes 12 characters), an app version, the name of a hand's end and a hand's value in
    /// words ("ダブル役満 " the longest that the game sends), which the daily ranking shows beside the name.
    static constexpr int kLongestWord = 32;
    /// The yaku and the yakuman flags of an upload, 50 and 25 digits as the game sends them.
    static constexpr int kLongestFlags = 1000;

    /// What a connection may leave unread of its replies when it asks again: the longest reply that the game reads.
    static constexpr qint64 kMostUnsent = 4 * 1024 * 1024;
    /// Requests that may come together on one connection. The HTTP server answers all of them at once.
    static constexpr int kMostPipelined = 8;
    /// Open at once. The game itself keeps a few.
    static constexpr int kMostConnections = 32;
    /// How long a connection may stay open with nothing sent either way, as common HTTP servers keep one.
    static constexpr std::chrono::milliseconds kIdle = std::chrono::minutes(1);
};

}  // namespace server
