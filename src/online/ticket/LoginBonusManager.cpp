#include "online/ticket/LoginBonusManager.h"

#include "online/ticket/Tickets.h"

namespace online {
namespace {

using client::LoginBonusDto;
namespace SaveData = store::SaveData;

/// 24 hours after the last grant, and on another day: a clock that stands before the last grant, set back, set wrong
/// or in another time zone, gives nothing until it has passed it, so that one day never gives two grants. A stored time
/// that can't be read reads as the earliest there is, and so never locks the bonus.
bool GrantIsDue(const QDateTime& now) {
    const std::optional<QDateTime> last = SaveData::LoginBonusDate();
    return !last || (last->secsTo(now) >= 24 * 60 * 60 && last->toLocalTime().date() < now.date());
}

}  // namespace

void LoginBonusItem::Init(qint64 difference, int volume) {
    const QString color = difference < 0 ? "#808080" : "#ffffff";
    currentImage->SetActive(difference == 0);
    itemImage->SetSprite(kTicketSprite);
    itemImage->SetColor(color);
    volumeText->SetColor(color);
    volumeText->SetText(QString("x%1").arg(volume));
}

void LoginBonusManager::Update() {
    if (client::Remote().ShowFlg) Success();
}

void LoginBonusManager::Success() {
    const auto& table = client::Remote().mstLoginBonus;
    if (!client::Remote().loginBonusActive || table.size() != LoginBonusDto::DataLength || init_) return;
    init_ = true;

    const auto today = std::ranges::find(table, SaveData::LoginBonusProgress(), &LoginBonusDto::id);
    const QDateTime now = platform::Now();
    if (!GrantIsDue(now) || today == table.end()) return;
    Init(table, *today);
    SaveData::SetLoginBonusDate(now);
    SaveData::LoginBonusProgress.Increment();
}

void LoginBonusManager::Init(const std::vector<LoginBonusDto>& table, const LoginBonusDto& today) {
    if (table.empty() || today.volume <= 0) return;
    AddTickets(today.volume);
    for (const LoginBonusDto& day : table) days->Add()->Init(qint64{day.id} - today.id, day.volume);
    todayVolumeText->SetText(QString("x%1").arg(today.volume));
    haveTicketText->SetText(QString::number(SaveData::GetsureiKaiTicket()));
    dialog->SetActive(true);
}

}  // namespace online
