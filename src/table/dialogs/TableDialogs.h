/*
 * Gathers the dialogs over the table into one object and implements the presenter interface
 * through them. Short calls are forwarded right here, the others in the source file. Three of the
 * children are built with the table itself, which ties the order of the declarations to the order
 * of construction.
 */
#pragma once

#include "table/dialogs/Tenbo.h"
#include "table/dialogs/aids/GyakutenInfoDialog.h"
#include "table/dialogs/notice/NoticeDialog.h"
#include "table/dialogs/notice/TextEffect.h"
#include "table/dialogs/result/HandEndFlow.h"

namespace table {

/// Everything that is shown over the table. It makes itself the table's presenter.
class TableDialogs : public scene::Object, public game::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(game::MahjongManager* mahjongManager MEMBER mahjongManager CONSTANT)

public:
    // Must stay declared ahead of the children: members are initialized in order of declaration,
    // and several of them dereference this pointer while they are built.
    game::MahjongManager* const mahjongManager;

    SCENE_CHILD(table::TextEffect, textEffect, *mahjongManager)
    SCENE_CHILD(table::NoticeDialog, noticeDialog)
    SCENE_CHILD(table::Tenbo, tenbo)
    SCENE_HIDDEN(table::GyakutenInfoDialog, gyakutenInfoDialog, *mahjongManager)
    /// Where the hand has left the user, for the question whether to stop the game.
    SCENE_CHILD(scene::Label, standingText)
    SCENE_CHILD(table::HandEndFlow, handEnd, *mahjongManager)

public:
    explicit TableDialogs(game::MahjongManager& table);

    void Announce(const QString& word, game::PlayerBase& seat, game::Action finish,
                  std::optional<rules::IHai> hai) override;
    void AnnounceCall(const rules::IMentsu& mentsu, game::PlayerBase& seat, game::Action finish) override;
    void Toast(const QString& text) override { noticeDialog->SetUp(text); }
    // Both are numbers of sticks, not points: 2 and 3 appear as 02 and 03.
    void ShowSticks(int depositSticks, int honba) override { tenbo->SetInfo(depositSticks, honba); }

    void SetUpPointChange(const game::Seats& seats, const game::SeatPoints& fromPoint,
                          const game::SeatPoints& pointChenge) override;
    void SetWinResult(int index, game::PlayerBase& winPlayer, int winnerPoint, int tsumibouPoint,
                      int kyotakuPoint) override;
    void SetStandings(const game::Seats& ranking, const game::SeatPoints& umaPoint, game::Action onShown) override;
};

}  // namespace table
