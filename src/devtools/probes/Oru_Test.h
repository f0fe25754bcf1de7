#pragma once

#include <bit>
#include <optional>
#include <ostream>
#include <vector>

/// Two ways to list the selections of a few items.
namespace devtools::Oru_Test {

/// Writes each selection of two of A to D on a line, by counting in binary.
inline void Main(std::ostream& console) {
    constexpr int kItems = 4;
    for (unsigned bits = 1; bits < 1u << kItems; ++bits) {
        if (std::popcount(bits) != 2) continue;
        for (int item = 0; item < kItems; ++item) {
            if (bits >> (kItems - 1 - item) & 1) console << static_cast<char>('A' + item);
        }
        console << std::endl;
    }
}

/// `start` with each selection of `length` more items from `startIndex` on, in index order.
template <class T>
std::vector<std::vector<T>> CreateCombinations(const std::vector<T>& start, int startIndex, int length,
                                               const std::vector<T>& items) {
    if (length == 0) return {start};
    std::vector<std::vector<T>> combinations;
    for (int i = startIndex; i + length <= std::ssize(items); ++i) {
        std::vector<T> longer = start;
        longer.push_back(items[i]);
        for (auto& found : CreateCombinations(longer, i + 1, length - 1, items)) combinations.push_back(found);
    }
    return combinations;
}

/// None for a length of 0 or less.
template <class T>
std::optional<std::vector<std::vector<T>>> GetCombinations(const std::vector<T>& items, int combinationLength) {
    if (combinationLength <= 0) return std::nullopt;
    return CreateCombinations({}, 0, combinationLength, items);
}

}  // namespace devtools::Oru_Test
