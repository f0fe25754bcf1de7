/*
 * Keeps the values in an inline array and counts the live ones in `size_`. Both filling
 * constructors and `append` go through `push_back`, which throws once the capacity is reached.
 * Element access, `pop_back` and `erase` check nothing, so the caller must ensure that the element
 * exists.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>

namespace rules {

/// A list of at most `Capacity` values that lives where it is declared, so that searches never allocate.
/// It is spelled like a standard container because it stands in for one.
template <class T, std::size_t Capacity>
class FixedList {
    // `size_` is a single byte, and a larger capacity would make it wrap.
    static_assert(Capacity <= UINT8_MAX);

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    constexpr FixedList() = default;
    constexpr FixedList(std::initializer_list<T> items) { append({items.begin(), items.size()}); }
    constexpr explicit FixedList(std::span<const T> items) { append(items); }

    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }

    constexpr T* begin() { return items_.data(); }
    constexpr T* end() { return begin() + size_; }
    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return begin() + size_; }
    constexpr T& operator[](std::size_t index) { return items_[index]; }
    constexpr const T& operator[](std::size_t index) const { return items_[index]; }
    constexpr const T& front() const { return items_[0]; }
    constexpr const T& back() const { return items_[size_ - 1]; }

    constexpr void push_back(const T& item) {
        if (size_ == Capacity) throw std::length_error("more tiles or groups than a hand can hold");
        items_[size_++] = item;
    }
    constexpr void append(std::span<const T> items) {
        for (const T& item : items) push_back(item);
    }
    // Only the count drops: the old value stays in its slot, undestroyed, until it is overwritten.
    constexpr void pop_back() { --size_; }
    constexpr void clear() { size_ = 0; }
    // Closes the gap in order, so pointers past `position` then see the next element; `end()` is
    // not a valid argument.
    constexpr void erase(T* position) {
        std::move(position + 1, end(), position);
        --size_;
    }

    // Compares live elements only, ignoring leftovers behind them.
    friend constexpr bool operator==(const FixedList& a, const FixedList& b) { return std::ranges::equal(a, b); }

private:
    std::array<T, Capacity> items_{};
    std::uint8_t size_ = 0;
};

}  // namespace rules
