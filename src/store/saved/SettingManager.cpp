/*
 * Reads and writes the user's choices in the key-value store, with nothing cached. For a rule, the
 * path runs from the catalogue entry to its key, then to a checked option index, and from there to
 * the option's value. Orientation and replay speed go through Saved values instead.
 */
#include "store/saved/SettingManager.h"

#include "store/media/SoundManager.h"
#include "store/saved/SaveData.h"

namespace store::SettingManager {
namespace {

constexpr Saved<int> kOrientation{"Orientation", 0, Write::AtOnce};
constexpr Saved<int> kTimeInterval{"TimeInterval", 1, Write::AtOnce};

QString KeyOf(const HouseRule& rule) {
    return QString("Setting") + rule.name;
}

}  // namespace

int GetKey(SettingType type) {
    const HouseRule& rule = HouseRuleOf(type);
    const int index = platform::Prefs().GetInt(KeyOf(rule), rule.defaultKeyIndex);
    // Uma has two options, so a stored 2 or -1 reads as its default index 1. This check lets
    // GetNowType index the options directly.
    return index >= 0 && index < std::ssize(rule.options) ? index : rule.defaultKeyIndex;
}

void SetKey(SettingType type, int optionIndex) {
    platform::Prefs().SetInt(KeyOf(HouseRuleOf(type)), optionIndex);
    platform::Prefs().Save();
}

int GetNowType(SettingType type) {
    return HouseRuleOf(type).options[GetKey(type)].value;
}

rules::RuleValues GetNowTypes() {
    rules::RuleValues values;
    for (const HouseRule& rule : HouseRules()) values[rule.type] = GetNowType(rule.type);
    return values;
}

// Counts on the four level settings being consecutive: seat 2 becomes Player2_CPULevel. The option
// index is returned as the level, which holds while each level's value equals its index.
int GetCpuLevel(int seat) {
    if (seat < 0 || seat > 3) return 0;
    return GetKey(static_cast<SettingType>(static_cast<int>(SettingType::Player0_CPULevel) + seat));
}

QStringList GetSettingTypeString() {
    QStringList titles;
    for (const HouseRule& rule : HouseRules()) titles.push_back(rule.title);
    return titles;
}

OrientationType GetOrientation() {
    const int stored = kOrientation();
    const bool known = stored >= 0 && stored < std::ssize(OrientationTypeStrings);
    return known ? static_cast<OrientationType>(stored) : OrientationType::deviceOrientation;
}

void SetOrientation(OrientationType type) {
    kOrientation.Set(static_cast<int>(type));
}

int GetTimeInterval() {
    return kTimeInterval();
}

void SetTimeInterval(int index) {
    kTimeInterval.Set(index);
}

void Reset() {
    // This only puts the rules into the store. The display aids below are Write::AtOnce, so their
    // Reset calls Save afterwards.
    for (const HouseRule& rule : HouseRules()) platform::Prefs().SetInt(KeyOf(rule), rule.defaultKeyIndex);
    SoundManager::Mute::SetSe(false);
    SoundManager::Mute::SetBgm(false);
    using namespace SaveData;
    for (const auto& aid : {NakiHaiStayKawa, DoraMark, TsumoGiriMark, ShantenDisplay, LocalNotification, SafePai}) {
        aid.Reset();
    }
}

}  // namespace store::SettingManager
