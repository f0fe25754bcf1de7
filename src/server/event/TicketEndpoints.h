#pragma once

#include "client/reply/EventReplies.h"
#include "server/frame/Request.h"

namespace server {

/// Gives the sender ticket pieces. The reply names the tickets that they complete, which the server then forgets.
client::TicketJson AddPieces(Request& request, int count);

}  // namespace server
