#include "online/ticket/LoginBonusManager.h"

#include "online/ticket/Tickets.h"

namespace online {
namespace {

using client::LoginBonusDto;
namespace SaveData = store::SaveData;

/// A grant that lies ahead, as a clock set wrong leaves it, is taken as one of now, so that it holds back the next
/// grant for 24 hours and no longer.
bool IsDue() {
    const std::optional<QDateTime> last = SaveData::LoginBonusDate();
    if (!last) return true;
    if (last->date().year() <= 1) return false;  // unreadable
    const QDateTime now = platform::Now();
    if (*last > now) SaveData::SetLoginBonusDate(now);
    return last->secsTo(now) >= 24 * 60 * 60;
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
    if (!IsDue() || today == table.end()) return;
    Init(table, *today);
    SaveData::SetLoginBonusDate(platform::Now());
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
