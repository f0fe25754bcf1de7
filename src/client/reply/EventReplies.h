/*
 * Lays out the event server's replies as records whose `WIRE_FIELDS` list fixes the position of
 * each value in a MessagePack array. The codec walks that list in order for both reading and
 * writing, so names never travel and a reordered list would put values into the wrong members. A
 * member left out of the list is neither read nor sent. Replies derived from
 * `MessagePackObjectBase` list its `error` first.
 */
#pragma once

#include <QDateTime>

#include "client/reply/Wire.h"

// The replies of the event server.

namespace client {

// Travels as a two-element array: [3, 50] is volume 3 and percent 50.
struct MstVideoTicketDto {
    int volume = 0;
    int percent = 0;
    WIRE_FIELDS(volume, percent)
};

struct TicketJson : MessagePackObjectBase {
    float restTime = 0;  ///< Seconds.
    int ticketPiece = 0;
    int ticket = 0;
    int needPiece = 0;
    Rows<MstVideoTicketDto> mstVideoTicketDto;
    // `error` is element 0. An array of just "", 12.5 and 4 gives `restTime` 12.5 and
    // `ticketPiece` 4, and the members after them are reset to empty or zero. New fields belong at
    // the end, where older readers skip them.
    WIRE_FIELDS(error, restTime, ticketPiece, ticket, needPiece, mstVideoTicketDto)
};

struct DailyJson : MessagePackObjectBase {
    int eventId = 0;
    // Sent as a bare 64-bit count of the span's ticks, unlike the float of seconds in
    // `TicketJson`.
    TimeSpan restTime{};
    QString startDateTime;
    QString endDateTime;
    int rewardItemId = 0;
    int rewardItemVolume = 0;
    int rewardRank = 0;
    // A whole reply nested as one element, with an `error` of its own. Nil leaves it empty, so
    // test it before use.
    std::optional<TicketJson> ticketJson;
    WIRE_FIELDS(error, eventId, restTime, startDateTime, endDateTime, rewardItemId, rewardItemVolume, rewardRank,
                ticketJson)

    float endTime = 0;  ///< The end on the real-time clock. It never travels.
};

// The rows carry no rank; the player's own comes separately in `myRank`.
struct DailyRankingJson : MessagePackObjectBase {
    struct RankingDto {
        int userId = 0;
        int iOS = 0;
        QString name;
        int kyoku = 0;
        int bestTensu = 0;
        QString description;
        QString dateTime;
        WIRE_FIELDS(userId, iOS, name, kyoku, bestTensu, description, dateTime)
    };

    Rows<RankingDto> rankingDtoList;
    // Empty when the server sends nil, and then `myRank` has no row to go with it.
    std::optional<RankingDto> myRankingDto;
    int myRank = 0;
    WIRE_FIELDS(error, rankingDtoList, myRankingDto, myRank)
};

// Thirteen values, most of them plain integers: two swapped in the list would still decode without
// an error, only into the wrong totals.
struct TblUserDailyDto {
    int user_id = 0;
    int iOS = 0;
    int rank = 0;
    int kyoku = 0;
    int total_kyoku = 0;
    int total_tensu = 0;
    int total_top = 0;
    int total_hora = 0;
    int total_hoju = 0;
    int total_reach = 0;
    QString update_datetime;
    int total_second = 0;
    int total_battle_count = 0;
    WIRE_FIELDS(user_id, iOS, rank, kyoku, total_kyoku, total_tensu, total_top, total_hora, total_hoju, total_reach,
                update_datetime, total_second, total_battle_count)
};

struct UserDailyJson : MessagePackObjectBase {
    // Nil leaves this empty, which differs from a record full of zeros.
    std::optional<TblUserDailyDto> userDaily;
    WIRE_FIELDS(error, userDaily)
};

// Shares its first three elements with `DailyJson`, but the ticket counts come before the two date
// texts here.
struct GetsureiKaiJson : MessagePackObjectBase {
    int eventId = 0;
    TimeSpan restTime{};
    int ticket = 0;
    int dailyTicket = 0;
    QString startDateTime;
    QString endDateTime;
    int kyokuMin = 0;
    int kyoku = 0;
    WIRE_FIELDS(error, eventId, restTime, ticket, dailyTicket, startDateTime, endDateTime, kyokuMin, kyoku)

    float endTime = 0;  ///< The end on the real-time clock. It never travels.
};

// Unlike the daily ranking, each row brings its own `rank`, so the player's place is inside
// `myRankingDto`.
struct GetsureiKaiRankingJson : MessagePackObjectBase {
    struct RankingDto {
        int rank = 0;
        int userId = 0;
        int iOS = 0;
        QString name;
        float rankAverage = 0;
        int kyoku = 0;
        int totalTensu = 0;
        WIRE_FIELDS(rank, userId, iOS, name, rankAverage, kyoku, totalTensu)
    };

    Rows<RankingDto> rankingDtoList;
    std::optional<RankingDto> myRankingDto;
    WIRE_FIELDS(error, rankingDtoList, myRankingDto)
};

// All four values are floats, which the codec writes in the five-byte float form even when they
// are whole.
struct OneKyokuRankJson : MessagePackObjectBase {
    float a_rank = 0;
    float a_tensu = 0;
    float m_rank = 0;
    float m_tensu = 0;
    WIRE_FIELDS(error, a_rank, a_tensu, m_rank, m_tensu)
};

struct UserGetsureiKaiJson : MessagePackObjectBase {
    // Not interchangeable with `TblUserDailyDto`: it has no user id, `iOS` or update time, so the
    // positions differ.
    struct TblUserGetsureiKaiDto {
        int rank = 0;
        int kyoku = 0;
        int total_kyoku = 0;
        int total_tensu = 0;
        int total_top = 0;
        int total_hora = 0;
        int total_hoju = 0;
        int total_reach = 0;
        int total_second = 0;
        int total_battle_count = 0;
        WIRE_FIELDS(rank, kyoku, total_kyoku, total_tensu, total_top, total_hora, total_hoju, total_reach, total_second,
                    total_battle_count)
    };

    std::optional<TblUserGetsureiKaiDto> userGetsureiKai;
    WIRE_FIELDS(error, userGetsureiKai)
};

/// One hand of the replay TV.
struct PaifuPicUpDto {
    // `InsertDatetime` parses with exactly this pattern; a text with fractions of a second or a
    // time zone gives an invalid time.
    static constexpr auto kTimeFormat = "yyyy-MM-dd HH:mm:ss";

    /// In local time; invalid when the text is no time.
    QDateTime InsertDatetime() const { return QDateTime::fromString(insertDatetime, kTimeFormat); }
    /// How the keys of the hand's seen marks begin.
    QString SavePrefs() const { return "picupview" + QString::number(id); }
    /// Equal for two entries of one hand.
    QString ToHash() const { return insertDatetime + data; }

    // Part of the preference keys: id 42 gives the beginning "picupview42".
    int id = 0;
    QString ver;
    QString description;
    int han = 0;
    QString data;  ///< The hand record.
    QString filterYaku;
    QString userName;
    // Kept as the server's text, because `ToHash` joins it unparsed with `data`.
    QString insertDatetime;
    WIRE_FIELDS(id, ver, description, han, data, filterYaku, userName, insertDatetime)
};

struct PaifuPicUpJson : MessagePackObjectBase {
    Rows<PaifuPicUpDto> paifuPicUpList;
    WIRE_FIELDS(error, paifuPicUpList)
};

}  // namespace client
