/*
 * Keeps each user's ticket pieces, and the time from which another video counts, in one row of
 * `ticket_pieces`. Pieces for a place or a video go through `AddPieces`, as the daily prize's do.
 * It reports full tens as tickets and stores only the remainder.
 */
#include "server/event/TicketEndpoints.h"

#include "server/Endpoints.h"
#include "server/frame/Api.h"

namespace server {
namespace {

constexpr int kPiecesPerTicket = 10;
// Indexed by the rank less one: a first place earns 4 pieces, a fourth 1.
constexpr int kPiecesByPlace[] = {4, 3, 2, 1};
constexpr int kPiecesPerVideo = 2;
constexpr qint64 kSecondsBetweenVideos = 30 * 60;

/// The sender's pieces and wait, with nothing gained.
client::TicketJson GetMstTicket(Request& request) {
    const Row held = request.db.First("SELECT pieces, next_video FROM ticket_pieces WHERE user = ?", {request.User()})
                         .value_or(Row({}));
    // The upper bound keeps a clock that was set back from making the wait longer.
    const qint64 wait = std::clamp<qint64>(held.Long(1) - request.now.toSecsSinceEpoch(), 0, kSecondsBetweenVideos);
    return {.restTime = static_cast<float>(wait),
            .ticketPiece = held.Int(0),
            .needPiece = kPiecesPerTicket,
            .mstVideoTicketDto = client::ToRows<client::MstVideoTicketDto>({{kPiecesPerVideo, 100}})};
}

client::TicketJson GetTicket(Request& request) {
    if (!request.Int("video", 0, 1)) return AddPieces(request, kPiecesByPlace[request.Int("rank", 1, 4) - 1]);

    // Checked before anything is written, so a refused video neither earns pieces nor restarts the
    // wait.
    if (GetMstTicket(request).restTime > 0) throw Refusal{"It is too early for another video."};
    const qint64 next = request.now.toSecsSinceEpoch() + kSecondsBetweenVideos;
    // Touches only `next_video`, as `AddPieces` touches only `pieces`, so neither write undoes the
    // other. It comes first, so that the reply of `AddPieces` already tells the new wait of 1800
    // seconds.
    request.db.Execute(
        "INSERT INTO ticket_pieces (user, next_video) VALUES (?, ?) ON CONFLICT DO UPDATE SET next_video = ?",
        {request.User(), next, next});
    return AddPieces(request, kPiecesPerVideo);
}

}  // namespace

client::TicketJson AddPieces(Request& request, int count) {
    client::TicketJson reply = GetMstTicket(request);
    // With 9 pieces held and 2 gained, 11 make one ticket, and 1 piece is stored.
    const int pieces = reply.ticketPiece + count;
    reply.ticket = pieces / kPiecesPerTicket;
    reply.ticketPiece = pieces % kPiecesPerTicket;
    request.db.Execute("INSERT INTO ticket_pieces (user, pieces) VALUES (?, ?) ON CONFLICT DO UPDATE SET pieces = ?",
                       {request.User(), reply.ticketPiece, reply.ticketPiece});
    return reply;
}

void AddTicketEndpoints(Api& api) {
    api.AddTable(R"(CREATE TABLE IF NOT EXISTS ticket_pieces (
        user INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
        pieces INTEGER DEFAULT 0, next_video INTEGER DEFAULT 0))");
    api.Add("/Ticket/GetMstTicket", GetMstTicket);
    api.Add("/Ticket/GetTicket", GetTicket);
}

}  // namespace server
