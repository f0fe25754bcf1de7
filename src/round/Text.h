/*
 * Turns the rules' UTF-8 names and numerals into QString, and joins them into round and honba
 * labels.
 */
#pragma once

#include <QString>
#include <string_view>

#include "rules/tile/Fan.h"
#include "rules/util/Kansuji.h"

namespace game {

/// The rules speak UTF-8.
inline QString ToText(std::string_view text) {
    // The length is passed because a string_view need not end in a null.
    return QString::fromUtf8(text.data(), std::ssize(text));
}

inline QString ToText(rules::Fan fan) {
    return ToText(rules::FanExtentions::GetName(fan));
}

/// "東一局"
inline QString KyokuText(rules::Fan ba, int kyoku) {
    return ToText(ba) + ToText(rules::MahjongUtil::GetKansuji(kyoku)) + "局";
}

/// "二本場"
inline QString HonbaText(int honba) {
    return ToText(rules::MahjongUtil::GetKansuji(honba)) + "本場";
}

}  // namespace game
