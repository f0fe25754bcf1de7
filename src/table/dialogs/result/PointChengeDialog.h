#pragma once

#include "round/table/MahjongManager.h"
#include "table/dialogs/result/DefectReport.h"

namespace table {

/// One seat's row, whose score counts from the old value to the new.
class PointChengeNode : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Label, rankText)
    SCENE_CHILD(scene::Label, userName)
    SCENE_CHILD(scene::Label, pointChengeText)
    SCENE_CHILD(scene::Label, point)
    SCENE_PROPERTY(QString, fanName, FanName)

public:
    /// The count runs on the table, and so goes on while the dialog is hidden.
    void SetUp(const game::PlayerBase& seat, int fromPoint, int change, int rank);

private:
    scene::Routine Count(int from, int to);
};

/// How the hand moved the points.
class PointChengeDialog : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    /// By seat.
    SCENE_LIST(table::PointChengeNode, pointChengeNode)
    SCENE_HIDDEN(scene::Button, defectReportButtonRoot, "不具合報告")
    SCENE_HIDDEN(table::DefectReport, defectReport)

public:
    PointChengeDialog();

    void SetUp(const game::Seats& seats, const game::SeatPoints& fromPoint, const game::SeatPoints& pointChenge);
    /// Shows the dialog. The rows are filled, and count, the first time only.
    void Open();
    static void HorizontalBannerChenge(bool shown);

private:
    game::Seats _playerList = {};
    game::SeatPoints _fromPoint = {};
    game::SeatPoints _pointChenge = {};
    bool iniFlag = false;
};

}  // namespace table
