/*
 * Lists the tournaments before the current one, newest first, and signals the id of the one
 * picked. Names are worked out from the current event's id and start month, at one month per
 * event.
 */
#include "online/tournament/RankingSuccssiveDialog.h"

#include <QDate>

#include "store/records/RecordData.h"

namespace online {
namespace {

constexpr int kFirstEventId = store::RecordData::ServerSaveGetsureiKaiEventEventID;

}  // namespace

QString RankingSuccssiveDialog::GetsureiKaiEventName(int eventId, const client::GetsureiKaiJson& current) {
    if (eventId < kFirstEventId) return {};
    const QString number = QString("第%1回").arg(eventId - kFirstEventId + 1);
    const QDate start = QDate::fromString(current.startDateTime.section(' ', 0, 0), "yyyy/M/d");
    // If the current event began in May 2021, the one two ids lower is dated March 2021; a gap
    // beyond kMostListed gets the number alone.
    const qint64 later = qint64{eventId} - current.eventId;
    if (!start.isValid() || std::abs(later) > kMostListed) return number;
    const QDate month = start.addMonths(static_cast<int>(later));
    return QString("%1 %2年%3月").arg(number).arg(month.year()).arg(month.month());
}

void RankingSuccssiveDialog::NodeCreate(const client::GetsureiKaiJson& current) {
    nodeList->Clear();
    // The current event is left out; while it is the first, `last` falls below kFirstEventId and
    // the loop adds nothing.
    const int last = std::max(current.eventId, kFirstEventId) - 1;
    for (int id = last; id >= std::max(kFirstEventId, last - kMostListed + 1); --id) {
        nodeList->Add(GetsureiKaiEventName(id, current))->OnClick([this, id] { SelectNode(id); });
    }
}

void RankingSuccssiveDialog::SelectNode(int eventId) {
    Q_EMIT selected(eventId);
    SetActive(false);
}

}  // namespace online
