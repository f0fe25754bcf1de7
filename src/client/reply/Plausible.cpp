#include <cmath>

#include "client/reply/Codec.h"
#include "client/user/User.h"

namespace client {
namespace {

// What an event can give. No true reply comes near these bounds, and a value within them sums without overflow.

/// A place in a ranking, or a sum of a player's placings: more than any ranking holds.
constexpr int kMostPlace = 10'000'000;
/// A player's games, wins, deal-ins, riichi calls or hands in one event.
constexpr int kMostCount = 1'000'000;
/// The tickets or pieces of one prize. The game's own server gives 5 at the most.
constexpr int kMostPrize = 100;
/// The tickets that one piece result completes, and the free tournament entries left for a day.
constexpr int kMostTickets = 100;
/// The pieces held, needed for a ticket, or given for a video.
constexpr int kMostPieces = 1'000;
/// An average placing among four.
constexpr float kLastPlace = 4;

/// Collects what is wrong, by the name of the field.
class Doubts {
public:
    Doubts& Within(const char* name, qint64 value, qint64 least, qint64 most) {
        if (value < least || value > most) doubts_ << name;
        return *this;
    }
    Doubts& Between(const char* name, double value, double least, double most) {
        if (!std::isfinite(value) || value < least || value > most) doubts_ << name;
        return *this;
    }
    Doubts& Finite(const char* name, double value) {
        if (!std::isfinite(value)) doubts_ << name;
        return *this;
    }
    Doubts& That(const char* name, bool holds) {
        if (!holds) doubts_ << name;
        return *this;
    }
    Doubts& With(const QString& doubt) {
        if (!doubt.isEmpty()) doubts_ << doubt;
        return *this;
    }

    QString Text() const { return doubts_.isEmpty() ? QString() : "impossible " + doubts_.join(", "); }

private:
    QStringList doubts_;
};

QString Doubt(const TicketJson& reply) {
    Doubts doubts;
    doubts.Finite("restTime", reply.restTime)
        .Within("ticketPiece", reply.ticketPiece, 0, kMostPieces)
        .Within("ticket", reply.ticket, 0, kMostTickets)
        .Within("needPiece", reply.needPiece, 0, kMostPieces);
    for (const auto& reward : Present(reply.mstVideoTicketDto)) {
        doubts.Within("mstVideoTicketDto.volume", reward.volume, 0, kMostPieces)
            .Within("mstVideoTicketDto.percent", reward.percent, 0, 100);
    }
    return doubts.Text();
}

template <class Record>
Doubts& CountsOf(Doubts& doubts, const Record& record) {
    return doubts.Within("rank", record.rank, 0, kMostPlace)
        .Within("kyoku", record.kyoku, 0, kMostCount)
        .Within("total_kyoku", record.total_kyoku, 0, kMostCount)
        .Within("total_top", record.total_top, 0, kMostCount)
        .Within("total_second", record.total_second, 0, kMostCount)
        .Within("total_hora", record.total_hora, 0, kMostCount)
        .Within("total_hoju", record.total_hoju, 0, kMostCount)
        .Within("total_reach", record.total_reach, 0, kMostCount)
        .Within("total_battle_count", record.total_battle_count, 0, kMostCount);
}

/// The replies that hold nothing to doubt.
QString Doubt(const MessagePackObjectBase&) {
    return {};
}

QString Doubt(const UserJson& reply) {
    // The id is never quoted: it is the user's credential, and it may be any text.
    return !reply.user || User::IsIssuedId(reply.user->generateId) ? QString()
                                                                   : "the user id is of no form that is issued";
}

QString Doubt(const DailyJson& reply) {
    Doubts doubts;
    doubts.Within("eventId", reply.eventId, 0, INT_MAX)
        .Within("rewardItemVolume", reply.rewardItemVolume, 0, kMostPrize)
        .Within("rewardRank", reply.rewardRank, 0, kMostPlace);
    if (reply.ticketJson) doubts.With(Doubt(*reply.ticketJson));
    return doubts.Text();
}

QString Doubt(const UserDailyJson& reply) {
    Doubts doubts;
    return reply.userDaily ? CountsOf(doubts, *reply.userDaily).Text() : QString();
}

QString Doubt(const UserGetsureiKaiJson& reply) {
    Doubts doubts;
    return reply.userGetsureiKai ? CountsOf(doubts, *reply.userGetsureiKai).Text() : QString();
}

QString Doubt(const GetsureiKaiJson& reply) {
    return Doubts()
        .Within("eventId", reply.eventId, 0, INT_MAX)
        .Within("ticket", reply.ticket, 0, kMostTickets)
        .Within("dailyTicket", reply.dailyTicket, 0, kMostTickets)
        .Within("kyokuMin", reply.kyokuMin, 0, kMostCount)
        .Within("kyoku", reply.kyoku, 0, kMostCount)
        .Text();
}

QString Doubt(const OneKyokuRankJson& reply) {
    return Doubts()
        .Between("a_rank", reply.a_rank, 0, kLastPlace)
        .Between("m_rank", reply.m_rank, 0, kLastPlace)
        .Finite("a_tensu", reply.a_tensu)
        .Finite("m_tensu", reply.m_tensu)
        .Text();
}

QString Doubt(const DailyRankingJson& reply) {
    Doubts doubts;
    doubts.Within("myRank", reply.myRank, 0, kMostPlace);
    for (const auto& row : Present(reply.rankingDtoList)) doubts.Within("kyoku", row.kyoku, 0, kMostCount);
    if (reply.myRankingDto) doubts.Within("kyoku", reply.myRankingDto->kyoku, 0, kMostCount);
    return doubts.Text();
}

QString Doubt(const GetsureiKaiRankingJson& reply) {
    Doubts doubts;
    const auto row = [&](const GetsureiKaiRankingJson::RankingDto& dto) {
        doubts.Within("rank", dto.rank, 0, kMostPlace)
            .Within("kyoku", dto.kyoku, 0, kMostCount)
            .Between("rankAverage", dto.rankAverage, 0, kLastPlace);
    };
    for (const auto& dto : Present(reply.rankingDtoList)) row(dto);
    if (reply.myRankingDto) row(*reply.myRankingDto);
    return doubts.Text();
}

}  // namespace

template <class Reply>
QString Implausibility(const Reply& reply) {
    return Doubt(reply);
}

#define INSTANTIATE(Reply) template QString Implausibility<Reply>(const Reply&);
CLIENT_REPLY_TYPES(INSTANTIATE)

}  // namespace client
