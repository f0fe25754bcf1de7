#pragma once

#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "round/record/ReproductionAction.h"
#include "rules/table/SettingType.h"
#include "rules/tile/Fan.h"

namespace game {

/// What a replay needs to know of the replay TV's entry that a record came from.
struct PaifuPicUpSource {
    /// The han as uploaded; 0 marks a single yakuman.
    int han = 0;
    /// Chosen among the help's yaku videos, to which the replay then returns.
    bool fromHelp = false;

    bool operator==(const PaifuPicUpSource&) const = default;
};

/// Everything needed to play one hand again exactly: the table before the deal, the shuffled wall and every action.
/// Its one-line text is the only exchange format for hands (docs/hand-records.md).
struct ReproductionKyokuData {
    /// What `Load` answers for a text that parses but describes no possible hand; the parser's codes end at 16.
    static constexpr int kImpossibleRecord = 17;

    rules::Fan ba = rules::Fan::Ton;
    int kyoku = 1;
    int honba = 0;
    int kyotakuPoint = 0;
    /// The user's seat wind in this hand.
    int startUserBa = 0;
    int extraLastBa = 0;
    std::array<int, 4> playerPoint = {};
    std::vector<int> settingValues = std::vector<int>(rules::kRuleSlotCount);
    std::vector<int> startYamaHaiOriginalIDList = {};
    std::vector<ReproductionAction> recordReproductionList = {};

    // Not part of the text:
    int recordReproductionIndex = 0;
    std::optional<PaifuPicUpSource> paifuPicUpDto = {};
    /// Shown for the user's seat in a replay; empty shows the default name.
    QString userName = {};

    QString GetStringFormat() const;
    /// Checks the syntax only: 0, or the code (1 to 16) of the first fault, which leaves the record partly filled.
    int SetStringFormat(QStringView text);

    /// The way in for a text from outside: parses it, caps the computer levels and refuses what `FindFault` finds.
    /// 0, a code of the parser or `kImpossibleRecord`.
    int Load(QStringView text);
    /// Why no table can play this record, or nothing. Whether its actions fit the hand shows only in playing it.
    std::optional<QString> FindFault() const;

    /// The house rules; one that the record lacks is off.
    rules::RuleValues Rules() const;

    /// The user's place as the hand begins, from 0. Of equal points, the seat that dealt earlier comes first.
    int GetPaifuUserRank() const;

    int NowIndex() const { return recordReproductionIndex; }
    bool NextAble() const { return recordReproductionIndex < std::ssize(recordReproductionList); }
    /// Only while `NextAble`.
    const ReproductionAction& GetNext() const { return recordReproductionList.at(recordReproductionIndex); }
    void ToNext() { ++recordReproductionIndex; }

    static QString ArrayToStringFormat(std::span<const int> values);
    static std::optional<std::vector<int>> StringToArrayFormat(QStringView text);

    bool operator==(const ReproductionKyokuData&) const = default;
};

}  // namespace game
