#pragma once

#include <QStringList>
#include <array>

#include "store/saved/HouseRules.h"

namespace store {

enum class OrientationType { deviceOrientation, fixedPortrait, fixedLandscape };

/// The user's choices: the house rules of a normal game, the orientation and the replay speed. A rule is stored as
/// the index of its option, never as its value. Every setter writes to disk.
namespace SettingManager {

/// By `OrientationType`.
inline constexpr std::array OrientationTypeStrings{"端末傾きで回転", "縦画面に固定", "横画面に固定"};

/// The rule's option index. One that is absent, or outside the rule's options, reads as the default.
int GetKey(SettingType type);
void SetKey(SettingType type, int optionIndex);
/// The value of the rule's chosen option.
int GetNowType(SettingType type);
/// The values of all the rules, as a normal game takes them.
rules::RuleValues GetNowTypes();
/// 0 for a seat that does not exist.
int GetCpuLevel(int seat);
QStringList GetSettingTypeString();

OrientationType GetOrientation();
void SetOrientation(OrientationType type);

/// The index of the replay speed.
int GetTimeInterval();
void SetTimeInterval(int index);

/// Brings back the default rules, sounds and display aids. Orientation, replay speed, calls-off and the name stay.
void Reset();

}  // namespace SettingManager

}  // namespace store
