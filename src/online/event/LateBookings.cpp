#include "online/event/LateBookings.h"

#include "client/request/Booking.h"
#include "online/daily/DailyManager.h"
#include "online/event/EventCounters.h"
#include "online/ticket/TicketVideoManager.h"
#include "online/ticket/Tickets.h"

namespace online {
namespace {

using client::Form;

QString Field(const Form& form, const QString& name) {
    const auto field = std::ranges::find(form, name, &client::FormField::name);
    return field == form.end() ? QString() : field->value;
}

template <class Reply>
std::optional<Reply> Read(const QByteArray& body) {
    std::optional<Reply> reply;
    client::ReadReply(body, reply);
    return reply;
}

void Pieces(const Form&, const QByteArray& body) {
    if (const auto reply = Read<client::TicketJson>(body)) TicketVideoManager::CreditLate(*reply);
}

/// An entry that the game took for refused: the server counts it as a fourth place, and it was paid. A result is
/// counted on the device when its game ends.
void TournamentGame(const Form& form, const QByteArray&) {
    if (Field(form, "startKyoku") != "1") return;
    if (Field(form, "useTicket") == "1") AddTickets(-1);
    BookEntry(kTournamentRecords, Field(form, "eventId").toInt());
}

void Prize(const Form&, const QByteArray& body) {
    if (const auto reply = Read<client::DailyJson>(body)) DailyManager::BookPrize(*reply);
}

void Name(const Form& form, const QByteArray&) {
    store::SaveData::UserName.Set(Field(form, "name"));
    platform::Prefs().Save();
}

/// The daily event's figures are the server's, which its screen copies when it opens.
void DailyGame(const Form&, const QByteArray&) {}

}  // namespace

void RepeatUnansweredBookings() {
    client::Booking::RepeatUnanswered({{"/Ticket/GetTicket", Pieces},
                                       {"/GetsureiKai/SetGetsureiKaiRank", TournamentGame},
                                       {"/GetsureiKai/UpdateUserName", Name},
                                       {"/Daily/GetDaily", Prize},
                                       {"/Daily/SetDailyRank", DailyGame}});
}

}  // namespace online
