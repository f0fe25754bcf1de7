#pragma once

#include <span>

#include "rules/table/SettingType.h"

namespace store {

using rules::SettingType;

struct RuleOption {
    const char* text;
    int value;
};

enum class RuleGroup { General, Opponents, LocalYaku, DoubleYakuman, AbortiveDraws };

/// How the settings screen offers a rule.
enum class RuleRow { Toggle, List, Hidden };

/// One entry of the catalogue of house rules.
struct HouseRule {
    SettingType type;
    const char* name;  ///< Part of the rule's key in the store.
    const char* title;
    std::span<const RuleOption> options;
    int defaultKeyIndex;
    RuleRow row;
    RuleGroup group;
};

/// The option indexes of a rule that is switched. They are not its values: "on" comes first.
inline constexpr int kOptionOn = 0;
inline constexpr int kOptionOff = 1;

/// In the order of `SettingType`.
std::span<const HouseRule> HouseRules();
const HouseRule& HouseRuleOf(SettingType type);

}  // namespace store
