#pragma once

#include "table/dialogs/result/PointChengeDialog.h"
#include "table/dialogs/result/ResultDialog.h"
#include "table/dialogs/result/SeisanDialog.h"

namespace table {

/// Leads from the end of a hand to the next one, a card at a time: each winner's result, the point change and, when
/// the game is over, the standings. Any card can be put aside to look at the table, which is also how a draw begins.
class HandEndFlow : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SCENE_LIST(table::ResultDialog, resultDialog)
    /// The win result that is shown, if any, and "1 / 2" when it has company.
    SCENE_PROPERTY(table::ResultDialog*, winResult, WinResult, nullptr)
    SCENE_CHILD(scene::Label, pageText)
    SCENE_HIDDEN(table::PointChengeDialog, pointChengeDialog)
    Q_PROPERTY(table::SeisanDialog* seisanDialog MEMBER seisanDialog CONSTANT)
    /// On while the hand is over and no card is shown.
    SCENE_HIDDEN(scene::Object, tableView)

    /// The one way on, captioned with where it leads.
    SCENE_HIDDEN(scene::Button, nextButton)
    SCENE_HIDDEN(scene::Button, backButton, "戻る")
    SCENE_HIDDEN(scene::Button, peekButton, "卓を見る")
    /// Leaves a replay or a tutorial that cannot be played.
    SCENE_CHILD(scene::Button, leaveButton, "戻る")

public:
    explicit HandEndFlow(game::MahjongManager& table);

    SeisanDialog* const seisanDialog;

    void SetUpPointChange(const game::Seats& seats, const game::SeatPoints& fromPoint,
                          const game::SeatPoints& pointChenge);
    void AddWinResult(const game::PlayerBase& winPlayer, int tsumibouPoint, int kyotakuPoint);

    /// What follows a tutorial's point change. Without it, the title does.
    game::Action tutorialEnd;

private:
    /// The cards are numbered: the win results, then these two.
    int PointChengePage() const { return resultDialog->Count(); }
    int StandingsPage() const { return PointChengePage() + 1; }

    void Show(int page);
    void Peek();
    void Next();
    void LeaveReplay();
    void HideCards();
    QString NextCaption() const;
    bool StandingsFollow() const;

    game::MahjongManager& table_;
    /// The card shown, or to be shown on coming back from the table.
    int page_ = 0;
};

}  // namespace table
