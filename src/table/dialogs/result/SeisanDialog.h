#pragma once

#include "round/table/MahjongManager.h"

namespace table {

/// One place of the final standings.
class SeisanPlayerNode : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_PROPERTY(int, rank, Rank)
    SCENE_PROPERTY(bool, isUser, IsUser)
    SCENE_PROPERTY(QString, fanName, FanName)
    SCENE_CHILD(scene::Label, userName)
    /// In thousands, and the final points with the uma.
    SCENE_CHILD(scene::Label, seisanPoint)
    SCENE_CHILD(scene::Label, point)
    /// Says how much uma the points hold; off in a game without uma.
    SCENE_HIDDEN(scene::Label, uma)

public:
    void SetUp(const game::PlayerBase& seat, int place, int umaPoint);
};

/// The final standings, and the ways on that fit the kind of game.
class SeisanDialog : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// By rank.
    SCENE_LIST(table::SeisanPlayerNode, nodes)
    SCENE_PROPERTY(int, userRank, UserRank)
    SCENE_CHILD(scene::Button, titleButton, "タイトルへ")
    SCENE_CHILD(scene::Button, recordButton, "戦績")
    SCENE_HIDDEN(scene::Button, retryButtonRoot, "もう一度")
    SCENE_HIDDEN(scene::Button, getsureiKaiReturnRoot, "月例会へ戻る")
    SCENE_HIDDEN(scene::Button, dailyReturnRoot, "一局戦へ戻る")

public:
    explicit SeisanDialog(game::MahjongManager& table);

    void SetInfo(const game::Seats& ranking, const game::SeatPoints& umaPoint);
    void Open();

    /// Negative when `a` comes first: by points, then by the first deal's winds.
    static int SortPlayerByPlayerPoint(const game::PlayerBase& a, const game::PlayerBase& b);
    /// By settlement, then by the present winds.
    static int SortPlayerBySeisanPoint(const game::PlayerBase& a, const game::PlayerBase& b);

    /// Runs whenever the dialog is switched on.
    game::Action enableAction;

protected:
    void OnEnable() override;
};

}  // namespace table
