#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

/// Declares a type's layout on the wire, for reading and writing alike: an array of these members, in this order.
#define WIRE_FIELDS(...)              \
    auto Fields() {                   \
        return std::tie(__VA_ARGS__); \
    }                                 \
    auto Fields() const {             \
        return std::tie(__VA_ARGS__); \
    }

namespace client {

/// Travels as ticks of 100 nanoseconds. `std::chrono::seconds` converts to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr double TotalSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

/// A list as a server may send it: the list may be nil, and so may any row. (A nil text is a null QString.)
template <class Row>
using Rows = std::optional<std::vector<std::optional<Row>>>;

/// The rows that are there.
template <class Row>
std::vector<Row> Present(const Rows<Row>& rows) {
    std::vector<Row> present;
    if (!rows) return present;
    for (const auto& row : *rows) {
        if (row) present.push_back(*row);
    }
    return present;
}

template <class Row>
Rows<Row> ToRows(const std::vector<Row>& rows) {
    return Rows<Row>(std::in_place, rows.begin(), rows.end());
}

/// When a reply arrived, for counting down a time that it names.
struct RestData {
    RestData();

    float Span() const;
    /// What is left of `restTime` seconds, never below 0.
    float GetRest(float restTime) const;

    float updateRealtimeSinceStartup;
};

/// The base of every reply, and the whole of one that only tells success from failure.
struct MessagePackObjectBase {
    /// A reply type that redeclares this as true is stamped with `restData` when it is read.
    static constexpr bool UseRestData = false;
    void RestStart() { restData.emplace(); }

    QString error;  ///< Empty or nil in a success.
    std::optional<RestData> restData;
    WIRE_FIELDS(error)
};

}  // namespace client
