#pragma once

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "rules/tile/Fan.h"
#include "rules/yaku/YakuName.h"

namespace rules {

/// A yaku or a yakuman that a reading has earned.
class YakuBase {
public:
    constexpr YakuBase(rules::YakuName name) : name_(name) {}
    constexpr YakuBase(rules::YakuManName name) : name_(name) {}
    /// `Jikaze`, `Bakaze` or `Renpu`, which are shown under the name of their wind.
    constexpr YakuBase(rules::YakuName name, Fan fan) : name_(name), fan_(fan) {}

    constexpr bool IsYakuman() const { return std::holds_alternative<rules::YakuManName>(name_); }
    /// Not for a yakuman.
    constexpr rules::YakuName YakuName() const { return std::get<rules::YakuName>(name_); }
    /// For a yakuman only.
    constexpr rules::YakuManName YakuManName() const { return std::get<rules::YakuManName>(name_); }
    constexpr bool Is(rules::YakuName name) const { return name_ == Name(name); }
    constexpr bool Is(rules::YakuManName name) const { return name_ == Name(name); }

    bool IsDoubleYakuman() const;
    /// Not for a yakuman.
    int Han(bool menzen) const;
    std::string_view Text() const;

    constexpr bool operator==(const YakuBase&) const = default;

private:
    using Name = std::variant<rules::YakuName, rules::YakuManName>;

    Name name_;
    std::optional<Fan> fan_;
};

using YakuList = std::vector<YakuBase>;

}  // namespace rules
