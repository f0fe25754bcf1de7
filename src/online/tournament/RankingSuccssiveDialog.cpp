#include "online/tournament/RankingSuccssiveDialog.h"

#include <QDate>

#include "store/records/RecordData.h"

namespace online {
namespace {

constexpr int kFirstEventId = store::RecordData::ServerSaveGetsureiKaiEventEventID;

}  // namespace

QString RankingSuccssiveDialog::GetsureiKaiEventName(int eventId) {
    if (eventId < kFirstEventId || eventId > kLastNamedEventId) return {};
    const int earlier = eventId - kFirstEventId;
    const QDate month = QDate(2017, 9, 1).addMonths(earlier);
    return QString("第%1回 %2年%3月").arg(earlier + 1).arg(month.year()).arg(month.month());
}

void RankingSuccssiveDialog::NodeCreate(int currentEventId) {
    nodeList->Clear();
    for (int id = std::clamp(currentEventId, 0, kLastNamedEventId + 1) - 1; id >= kFirstEventId; --id) {
        nodeList->Add(GetsureiKaiEventName(id))->OnClick([this, id] { SelectNode(id); });
    }
}

void RankingSuccssiveDialog::SelectNode(int eventId) {
    Q_EMIT selected(eventId);
    SetActive(false);
}

}  // namespace online
