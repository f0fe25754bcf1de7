#pragma once

#include "online/ranking/DailyWeekRankDialog.h"
#include "online/ranking/RankingRow.h"
#include "scene/widgets/Widgets.h"

namespace online {

/// One figure of a profile.
class UserProfileNode : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Label, name)
    SCENE_CHILD(scene::Label, value)
};

/// A player's figures in an event. A daily profile has a second tab, with the player's week.
class UserProfileDialog : public scene::Dialog {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Label, name)
    SCENE_CHILD(scene::Label, point)
    SCENE_CHILD(scene::Button, nameChengeButtun, "名前を変更")
    SCENE_HIDDEN(scene::Dropdown, tabs, QStringList{"成績", "週間順位"})
    SCENE_LIST(online::UserProfileNode, nodeList)
    SCENE_HIDDEN(online::DailyWeekRankDialog, dailyWeekRankDialog)

public:
    static const QStringList ProfileContentStrings;

    UserProfileDialog();

    /// The figures, in the order of their captions.
    static QStringList GetProfileFormatString(int kyoku, int totalKyoku, int totalTop, int totalSecond,
                                              int totalbattleCount, int totalHora, int totalHoju, int totalReach,
                                              int tensu);

    void SetPlayer(const RankingRow& row, bool isUser);
    void SetInfo(const client::UserGetsureiKaiJson::TblUserGetsureiKaiDto& record);
    void SetInfo(const client::TblUserDailyDto& record);
    void TabChenge(int tab);

private:
    template <class Record>
    void ShowFigures(const Record& record);

    PlayerId dailyPlayer_;
};

}  // namespace online
