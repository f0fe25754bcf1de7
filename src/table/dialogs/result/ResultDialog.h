#pragma once

#include "table/dialogs/Tenbo.h"
#include "table/dialogs/result/ResultFuInfoDialog.h"
#include "table/dialogs/result/ResultMentsuDialog.h"

namespace table {

/// A row of the win result: a yaku with its han, or sticks with their points.
class ResultNode : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Label, pointName)
    SCENE_CHILD(scene::Label, point)
    /// It adds to the payment, but not to the hand's value.
    SCENE_PROPERTY(bool, bonus, Bonus)

public:
    void SetUp(const QString& name, const QString& points) {
        pointName->SetText(name);
        point->SetText(points);
    }
};

/// One winner's result.
class ResultDialog : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Label, topText)
    SCENE_CHILD(scene::Label, winPlayerFanText)
    SCENE_CHILD(scene::Label, winPlayerName)
    SCENE_CHILD(scene::Label, agariTypeText)
    SCENE_CHILD(scene::Label, winPlayerTotalPointText)
    SCENE_CHILD(table::Tenbo, tenboInfo)

    SCENE_LIST(table::ResultNode, content)
    SCENE_CHILD(scene::Label, winPlayerFuText)
    SCENE_CHILD(scene::Label, winPlayerHanText)
    SCENE_CHILD(scene::Label, winPlayerPointText)
    /// The name of a limit hand.
    SCENE_HIDDEN(scene::Image, yakumanImage)

    SCENE_HIDDEN(table::ResultMentsuDialog, resultMentsuDialog)
    SCENE_HIDDEN(table::ResultFuInfoDialog, resultFuInfoDialog)
    /// Captioned with the tab that it leads to.
    SCENE_CHILD(scene::Button, chengeInfoText)

public:
    static constexpr std::array chengeInfoStrings{"符詳細", "翻詳細"};

    ResultDialog();

    /// Fills the dialog, once. False for a seat without a score.
    bool SetInfo(const game::PlayerBase& winPlayer, int tsumibouPoint, int kyotakuPoint);
    /// Shows the other tab, or without `change` the present one.
    void ChengeInfo(bool change);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ResultNode* CreateNode(const QString& name, const QString& points);
    void SetHeader(const game::PlayerBase& winPlayer);
    void AddHanRows(const rules::TensuInfo& score);
    void AddStickRows(int tsumibouPoint, int kyotakuPoint);
    void SetValue(const rules::TensuInfo& score);

    int chengeIndex = 0;
};

}  // namespace table
