#pragma once

#include "store/saved/SaveData.h"

namespace online {

inline constexpr auto kTicketSprite = "qrc:/assets/art/ticket.svg";
inline constexpr auto kTicketPieceSprite = "qrc:/assets/art/ticket-piece.svg";

/// Changes the number of tournament tickets held. The server tells of a ticket only once, so it goes to disk at once.
inline void AddTickets(int count) {
    const qint64 held = qint64{store::SaveData::GetsureiKaiTicket()} + count;
    store::SaveData::GetsureiKaiTicket.Set(static_cast<int>(std::clamp<qint64>(held, 0, INT_MAX)));
    platform::Prefs().Save();
}

}  // namespace online
