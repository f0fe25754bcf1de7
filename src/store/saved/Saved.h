#pragma once

#include <QString>
#include <algorithm>
#include <climits>
#include <type_traits>

#include "platform/Platform.h"

namespace store {

/// When a changed value reaches the disk.
enum class Write { WithNextSave, AtOnce };

/// One value of the key-value store: `value()` reads it and `value.Set(…)` writes it. Nothing is cached.
template <class T>
class Saved {
public:
    using Fallback = std::conditional_t<std::is_same_v<T, QString>, const char*, T>;

    constexpr Saved(const char* key, Fallback fallback, Write write) : key_(key), fallback_(fallback), write_(write) {}

    T operator()() const {
        if constexpr (std::is_same_v<T, bool>) return platform::Prefs().GetFlag(key_, fallback_);
        if constexpr (std::is_same_v<T, int>) return platform::Prefs().GetInt(key_, fallback_);
        if constexpr (std::is_same_v<T, QString>) return platform::Prefs().GetString(key_, fallback_);
    }

    void Set(const T& value) const {
        Put(value);
        if (write_ == Write::AtOnce) platform::Prefs().Save();
    }

    /// As `Set`, but the disk is written off the caller's thread, whatever the value's `Write`.
    void SetInBackground(const T& value) const {
        Put(value);
        platform::Prefs().SaveInBackground();
    }

    /// Counts one up, and answers the new count. A damaged value may be at the limit already, and stays there.
    int Increment() const {
        const int count = std::min((*this)(), INT_MAX - 1) + 1;
        Set(count);
        return count;
    }

    void Reset() const { Set(fallback_); }

private:
    void Put(const T& value) const {
        if constexpr (std::is_same_v<T, bool>) platform::Prefs().SetFlag(key_, value);
        if constexpr (std::is_same_v<T, int>) platform::Prefs().SetInt(key_, value);
        if constexpr (std::is_same_v<T, QString>) platform::Prefs().SetString(key_, value);
    }

    const char* key_;
    Fallback fallback_;
    Write write_;
};

}  // namespace store
