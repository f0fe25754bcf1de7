/*
 * Builds the week page from the shared rankings, one node per day, taking the days in array order
 * and stopping at the first that is not loaded or has no rows.
 */
#include "online/ranking/DailyWeekRankDialog.h"

#include "platform/Clock.h"

namespace online {
namespace {

/// "5/1"; empty for what is no date.
QString DayText(const QString& dateTime) {
    const QDate date = platform::ParseDate(dateTime).value_or(QDateTime::fromString(dateTime, Qt::ISODate)).date();
    return date.isValid() ? QString("%1/%2").arg(date.month()).arg(date.day()) : QString();
}

}  // namespace

void DailyWeekRankNode::SetInfo(const std::vector<client::DailyRankingJson::RankingDto>& rows, PlayerId player) {
    const auto own = std::ranges::find(rows, player, [](const auto& row) { return PlayerId{row.userId, row.iOS}; });
    const bool ranked = own != rows.end();
    // A day without the player still needs its date, which the first row supplies; hence rows must
    // not be empty.
    day->SetText(DayText(ranked ? own->dateTime : rows.front().dateTime));
    // The placing is the position within rows, so their order matters: index 2 reads "3位".
    rank->SetText(ranked ? QString("%1位").arg(own - rows.begin() + 1) : "-位");
    point->SetText(ranked ? QString::number(own->bestTensu) : " - ");
}

void DailyWeekRankDialog::Open(PlayerId player) {
    if (!rankings) return;
    for (DailyWeekRankNode* node : nodeList->All()) node->SetActive(false);

    int listed = 0;
    for (const auto& ranking : *rankings) {
        if (!ranking) break;
        const auto rows = client::Present(ranking->rankingDtoList);
        if (rows.empty()) break;
        // Nodes from an earlier opening are reused; surplus ones stay switched off from the loop
        // above.
        DailyWeekRankNode* node = listed < nodeList->Count() ? nodeList->At(listed) : nodeList->Add();
        node->SetInfo(rows, player);
        node->SetActive(true);
        ++listed;
    }
    noDataObje->SetActive(listed == 0);
}

}  // namespace online
