/*
 * Turns the winning seat's fu list into rows of text and tiles, one row for each line; a seat
 * without a score adds none.
 */
#include "table/dialogs/result/ResultFuInfoDialog.h"

namespace table {

void ResultFuInfoNode::Initialize(const rules::FuType& line) {
    name->SetText(QString::fromStdString(line.name));
    point->SetText(QString::number(line.point) + "符");
    if (!line.hai.empty()) NodeCreate(line.hai);
    // Of the groups, just the first is drawn, one node per column.
    if (line.mentsu.empty()) return;
    for (const rules::HaiList& column : ToColumns(line.mentsu.front())) NodeCreate(column);
}

void ResultFuInfoDialog::SetInfo(const game::PlayerBase& player) {
    if (!player.bestTensuInfo) return;
    for (const rules::FuType& line : player.bestTensuInfo->fuTypeList) content->Add()->Initialize(line);
}

}  // namespace table
