#pragma once

#include <QMap>

#include "Winner.h"
#include "round/selfplay/BareTable.h"

namespace hands {

/// Films one plan. The hand is played live on the real table, against computer players who think for themselves; the
/// director only picks some of the draws, and throws away every take that does not come out as planned.
class Director : private game::BareTable, private game::ResultReporter {
public:
    /// The fields of the upload of a win, by name.
    using Upload = QMap<QString, QString>;

    explicit Director(const VideoPlan& plan);

    /// Nothing when this take went wrong; the next is dealt anew.
    std::optional<Upload> Take();

private:
    using Pick = std::optional<rules::IHai>;

    void AfterFrame() override;
    void UploadWin(const game::FormFields& fields) override;

    bool IsSpoiled() const;
    bool IsAsPlanned() const;
    Pick PickForWinner() const;
    Pick PickForOpponent(const game::PlayerBase& seat) const;
    Pick WantedFrom(const game::PlayerBase& seat) const;
    Pick ArrangeRobbedKan(const game::PlayerBase& seat) const;
    Pick FirstInWall(const std::function<bool(rules::IHai)>& fits) const;

    const VideoPlan& plan_;
    const Goal goal_;
    Winner* winner_ = nullptr;
    /// The seat and the count of live tiles for which the next draw has been picked.
    std::pair<const game::PlayerBase*, int> picked_;
    Upload upload_;
};

}  // namespace hands
