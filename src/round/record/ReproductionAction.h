#pragma once

#include <QString>
#include <vector>

#include "rules/meld/NakiType.h"
#include "rules/tile/Hai.h"

namespace game {

/// The numbers travel in records, so they are fixed. 0 to 8 are those of `NakiType`.
enum class ReproductionActionType {
    NakiPass = 0,
    Chi = 1,
    Pon = 2,
    AnKan = 3,
    DaiMinKan = 4,
    KaKan = 5,
    Reach = 6,
    TsumoAgari = 7,
    Ron = 8,
    Tsumo = 9,
    Dahai = 10,
    AgaridomeYes = 11,
    AgaridomeNo = 12,
    KyushuKyuhai = 13,
};

constexpr ReproductionActionType ToActionType(rules::NakiType type) {
    return type == rules::NakiType::KyushuKyuhai ? ReproductionActionType::KyushuKyuhai
                                                 : static_cast<ReproductionActionType>(type);
}

/// One thing a seat did. Its text is `seat,type,tile#tile#…`.
struct ReproductionAction {
    /// The acting seat, 0 being the user. A `Ron` names the discarder, not the winner.
    int playerIndex = 0;
    ReproductionActionType actionType = ReproductionActionType::NakiPass;
    std::vector<int> haiOriginalIDList = {};

    bool Is(int seat, ReproductionActionType type) const { return playerIndex == seat && actionType == type; }

    void AddHai(rules::IHai hai) {
        if (hai.IsValid()) haiOriginalIDList.push_back(hai.OriginalID());
    }
    static ReproductionAction Of(int seat, ReproductionActionType type, rules::HaiSpan tiles) {
        ReproductionAction action{seat, type};
        for (const rules::IHai hai : tiles) action.AddHai(hai);
        return action;
    }

    QString GetStringFormat() const;
    /// 0, or 1 empty, 2 not three parts, 3 bad seat, 4 bad type. Tiles that are no number are skipped.
    int SetStringFormat(QStringView text);

    bool operator==(const ReproductionAction&) const = default;
};

}  // namespace game
