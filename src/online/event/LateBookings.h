#pragma once

namespace online {

/// Sends again, once a run, the bookings whose reply was lost in an earlier run, and books each answer as its screen
/// would have.
void RepeatUnansweredBookings();

}  // namespace online
