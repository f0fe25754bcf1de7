/*
 * Plays through the event, ticket and name endpoints by calling server::Api directly, with no HTTP
 * between, and checks what it answers and keeps in events.db. The helpers build a Form, Ask adds
 * the player's id and decodes the answer, and an empty optional stands for a refusal. Time comes
 * from the device's virtual clock, which the tests set or advance to cross midnights and months. A
 * game takes two requests in this order: an entry with rank 0, then one result with rank 1 to 4,
 * so a result sent alone is refused.
 */
#include <gmock/gmock.h>

#include "client/reply/EventReplies.h"
#include "client/reply/GeneralReplies.h"
#include "platform/virtual/VirtualPlatform.h"
#include "server/frame/Api.h"
#include "support/Printers.h"

using namespace client;
using namespace std::chrono_literals;

namespace {

constexpr double kDay = 24 * 60 * 60;

class EventEndpoints : public testing::Test {
protected:
    EventEndpoints() { Restart(); }

    // emplace destroys the old Api before it makes the new one, so the two never hold the file at
    // once, and what a test still finds afterwards was read back from it.
    void Restart() { api.emplace(device.device->dataPath + "/events.db"); }

    /// Nothing when the server refuses.
    template <class Reply = MessagePackObjectBase>
    std::optional<Reply> Ask(const QString& path, const QString& user, Form form = {}) {
        form.emplace_back("generateId", user);
        std::optional<Reply> reply;
        ReadReply(api->Answer(path, form).value(), reply);
        return reply;
    }

    // Returns the id that the server issued. The name goes in a second request, as the
    // registration form has no field for it, so even the default empty name must be accepted.
    QString Register(const QString& name = "") {
        const Form form = {{"language", "Japanese"}, {"appVer", "1"}, {"model", "test"}};
        const QString user = Ask<UserJson>("/User/Register", "", form)->user->generateId;
        EXPECT_TRUE(Ask("/GetsureiKai/UpdateUserName", user, {{"name", name}}));
        return user;
    }

    // One form serves both halves of a game: rank 0 sets startKyoku and so enters, and another
    // rank reports a result. Game(0, 0, 3, true) enters event 3 with a ticket, and Game(1, 40000)
    // then reports a first place with 40,000 points. The default 3 is the id that the first month
    // of a fresh database gets.
    static Form Game(int rank, int tensu, int eventId = 3, bool useTicket = false) {
        return {{"eventId", eventId},
                {"startKyoku", rank == 0},
                {"useTicket", useTicket},
                {"rank", rank},
                {"tensu", tensu},
                {"hora", 1},
                {"hoju", 0},
                {"reach", 2},
                {"battleCount", 4},
                {"description", "満貫"}};
    }
    auto Tournament(const QString& user, const Form& game) {
        return Ask<OneKyokuRankJson>("/GetsureiKai/SetGetsureiKaiRank", user, game);
    }
    // The entry uses a ticket so that a player can go through more games in a day than the three
    // free entries allow. The && sends the entry first and skips the result if the entry is
    // refused.
    void PlayTournament(const QString& user, int rank, int tensu) {
        EXPECT_TRUE(Tournament(user, Game(0, 0, 3, true)) && Tournament(user, Game(rank, tensu)));
    }
    void PlayDaily(const QString& user, int tensu) {
        EXPECT_TRUE(Ask("/Daily/SetDailyRank", user, Game(0, 0)) && Ask("/Daily/SetDailyRank", user, Game(1, tensu)));
    }
    GetsureiKaiJson Month(const QString& user) {
        return Ask<GetsureiKaiJson>("/GetsureiKai/GetGetsureiKai", user).value();
    }
    DailyJson Day(const QString& user) { return Ask<DailyJson>("/Daily/GetDaily", user).value(); }
    // With all false, the list leaves out players with too few games. With byPoints it goes by the
    // points total instead of the average result. The caller's own row comes separately, in
    // myRankingDto.
    GetsureiKaiRankingJson Ranking(const QString& user, bool all, bool byPoints) {
        return Ask<GetsureiKaiRankingJson>("/GetsureiKai/GetGetsureiKaiRankingFromEventId", user,
                                           {{"eventId", 3}, {"currentAll", all}, {"tensu", byPoints}})
            .value();
    }

    // Declared before api, so that it is made first and destroyed last: the server's file lies in
    // its data folder.
    platform::VirtualPlatform device;
    std::optional<server::Api> api;
};

template <class Ranking>
QStringList Names(const Ranking& ranking) {
    QStringList names;
    for (const auto& row : Present(ranking.rankingDtoList)) names << row.name;
    return names;
}

TEST_F(EventEndpoints, EventsFollowTheCalendarAndAnswerWithoutAUser) {
    device.virtualClock->SetNow({{2025, 12, 31}, {23, 0}});
    EXPECT_EQ(Month("").eventId, 3);
    EXPECT_EQ(Month("").restTime, 1h);
    EXPECT_EQ(Month("").startDateTime, "2025/12/01 0:00");
    // The day's id is its Julian day number, 2461041 here and 2461042 for the next day, so no
    // stored counter is needed.
    EXPECT_EQ(Day("").eventId, QDate(2025, 12, 31).toJulianDay()) << "so that a lost file can't give it to another day";
    // Lands exactly on midnight, which already belongs to the new day and month: a full 24 hours
    // remain, not zero.
    device.virtualClock->Advance(3600);
    EXPECT_EQ(Month("").eventId, 4);
    EXPECT_EQ(Day("").eventId, QDate(2026, 1, 1).toJulianDay());
    EXPECT_EQ(Day("").restTime, 24h);
    EXPECT_FALSE(Ask("/Daily/GetDaily", "nobody"));
}

// Ids go up by one for each calendar month from the first whose tournament was asked for. January
// 2026 gets 3 here, so February to May are 4, 5, 6 and 7, and an entry is taken only for the month
// that the clock shows.
TEST_F(EventEndpoints, EveryMonthHasItsTournamentAndNoneRanBeforeTheFirst) {
    const QString user = Register();
    device.virtualClock->SetNow({{2026, 1, 20}, {12, 0}});
    EXPECT_EQ(Month(user).eventId, 3);
    device.virtualClock->SetNow({{2026, 5, 2}, {12, 0}});
    EXPECT_EQ(Month(user).eventId, 3 + 4) << "February to April had theirs, though nobody played";

    // As after one start with the clock set ahead: the month before the latest has its tournament all the same.
    device.virtualClock->SetNow({{2026, 3, 2}, {12, 0}});
    const GetsureiKaiJson earlier = Month(user);
    EXPECT_EQ(std::pair(earlier.eventId, earlier.startDateTime), std::pair(3 + 2, QString("2026/03/01 0:00")));
    EXPECT_FALSE(Tournament(user, Game(0, 0, 7))) << "not this month's";
    EXPECT_TRUE(Tournament(user, Game(0, 0, 5)));
    device.virtualClock->SetNow({{2026, 5, 31}, {12, 0}});
    EXPECT_TRUE(Tournament(user, Game(0, 0, 7)));

    // Before the first tournament the answer still has the month's start date, but id 0. Neither
    // that id nor 2, the one below the first, can be entered.
    device.virtualClock->SetNow({{2025, 12, 2}, {12, 0}});
    const GetsureiKaiJson before = Month(user);
    EXPECT_EQ(std::pair(before.eventId, before.startDateTime), std::pair(0, QString("2025/12/01 0:00")));
    EXPECT_FALSE(Tournament(user, Game(0, 0, 0)));
    EXPECT_FALSE(Tournament(user, Game(0, 0, 2)));
}

TEST_F(EventEndpoints, ThreeEntriesADayAreFree) {
    const QString user = Register();
    // None of these entries gets a result, yet each is counted: the allowance goes 3, 2, 1, and
    // the fourth free entry is refused.
    for (int left = 3; left > 0; --left) {
        EXPECT_EQ(Month(user).dailyTicket, left);
        EXPECT_TRUE(Tournament(user, Game(0, 0)));
    }
    EXPECT_FALSE(Tournament(user, Game(0, 0)));
    EXPECT_TRUE(Tournament(user, Game(0, 0, 3, true)));
    EXPECT_EQ(Month(user).dailyTicket, 0);
    device.virtualClock->Advance(kDay);
    EXPECT_EQ(Month(user).dailyTicket, 3);
    EXPECT_FALSE(Tournament(user, Game(0, 0, 2))) << "an event that never ran";
}

TEST_F(EventEndpoints, AnEntryIsFourthUntilItsOneResultArrivesEvenAfterARestart) {
    const QString user = Register();
    EXPECT_FALSE(Tournament(user, Game(1, 40000))) << "no entry";
    // Another player's finished game, which the averages below need: ranks 1 and 3 make 2, and
    // 40,000 and 20,000 points make 30,000.
    PlayTournament(Register(), 3, 20000);
    EXPECT_EQ(Tournament(user, Game(0, 0))->m_rank, 4);

    Restart();
    // The entry outlived the restart, and the impossible rank 5 doesn't use it up, or the valid
    // result after it would be refused.
    EXPECT_FALSE(Tournament(user, Game(5, 40000)));
    const OneKyokuRankJson averages = Tournament(user, Game(1, 40000)).value();
    EXPECT_EQ(std::tuple(averages.m_rank, averages.m_tensu, averages.a_rank, averages.a_tensu),
              std::tuple(1, 40000, 2, 30000));
    EXPECT_FALSE(Tournament(user, Game(1, 40000))) << "a second result";

    const auto profile = Ask<UserGetsureiKaiJson>("/GetsureiKai/GetUserGetsureiKai", user, {{"userId", -1}});
    EXPECT_EQ(profile->userGetsureiKai->Fields(), std::tuple(1, 1, 1, 40000, 1, 1, 0, 2, 0, 4));
}

// A game of so many hands ends at most this far from 27,000: in each a dealer's double yakuman, the three others'
// riichi sticks and a counter for each hand before.
TEST_F(EventEndpoints, RefusesAResultThatNoGameCanHaveAndKeepsTotalsBeyondAnInt) {
    const QString user = Register();
    // Sends a result whatever the rank: Game sets startKyoku for rank 0, which would make an
    // entry, so it is overwritten with 0.
    const auto result = [&](int rank, int tensu, int hands) {
        Form game = Game(rank, tensu);
        std::ranges::find(game, "battleCount", &FormField::name)->value = QString::number(hands);
        std::ranges::find(game, "startKyoku", &FormField::name)->value = "0";
        return Tournament(user, game).has_value();
    };
    // For each of four hands, 96,000 for the double yakuman, 3,000 in sticks and at most 4 * 300
    // for the counters make 100,200, so 400,800 in all. The highest result taken is thus 427,800
    // and the lowest -373,800. The refused ones before it leave the single entry waiting.
    constexpr int most = 4 * (96'000 + 3'000 + 4 * 300);
    ASSERT_TRUE(Tournament(user, Game(0, 0, 3, true)));
    EXPECT_FALSE(result(1, 27'000 + most + 1, 4));
    EXPECT_FALSE(result(4, 27'000 - most - 1, 4));
    EXPECT_FALSE(result(0, 30'000, 4));
    EXPECT_FALSE(result(5, 30'000, 4));
    EXPECT_TRUE(result(4, 27'000 - most, 4));
    // A thousand hands allow 399,027,000 points. Five such games come to 1,995,135,000, which an
    // int holds, and the sixth brings the sum to about 2.39 billion, past INT_MAX (2,147,483,647).
    // The replies stop at INT_MAX instead of wrapping to a negative total.
    for (int game = 0; game < 6; ++game) {
        ASSERT_TRUE(Tournament(user, Game(0, 0, 3, true)));
        EXPECT_TRUE(result(1, 27'000 + 1000 * (99'000 + 1000 * 300), 1000));
    }
    const auto profile = Ask<UserGetsureiKaiJson>("/GetsureiKai/GetUserGetsureiKai", user, {{"userId", -1}});
    EXPECT_EQ(profile->userGetsureiKai->total_tensu, INT_MAX);
    EXPECT_EQ(Ranking(user, true, true).myRankingDto->totalTensu, INT_MAX);
}

TEST_F(EventEndpoints, TheRankingHasTwoOrdersAndAlwaysTheCallersRow) {
    const QString regular = Register("常連");
    const QString lucky = Register("'); DROP TABLE users; --");
    // Five second places make 150,000 points against 50,000 from one win, so the two orders
    // differ: lucky leads on average results and is second by points.
    for (int game = 0; game < 5; ++game) PlayTournament(regular, 2, 30000);
    PlayTournament(lucky, 1, 50000);

    EXPECT_EQ(Names(Ranking(lucky, true, false)), QStringList({"'); DROP TABLE users; --", "常連"}));
    EXPECT_EQ(Ranking(lucky, true, true).myRankingDto->rank, 2);
    // One game is too few for this list and five are enough. The caller still gets a row, with
    // rank 0 for no place and the 1 game played.
    const GetsureiKaiRankingJson qualified = Ranking(lucky, false, false);
    EXPECT_EQ(Names(qualified), QStringList{"常連"});
    EXPECT_EQ(std::pair(qualified.myRankingDto->rank, qualified.myRankingDto->kyoku), std::pair(0, 1));
    EXPECT_TRUE(Ranking(Register(), true, false).myRankingDto);

    EXPECT_TRUE(Ask("/User/AccountDeletion", lucky));
    EXPECT_EQ(Names(Ranking(regular, true, false)), QStringList{"常連"});
}

// Others see the name, so it holds nothing that would break or turn their lines.
TEST_F(EventEndpoints, ANameWithAControlCharacterIsRefusedAndTheOldOneKept) {
    const QString user = Register("雀士 A-1 🀄");
    PlayTournament(user, 1, 30000);
    // Control characters, line and paragraph separators, marks that steer the writing direction,
    // lone halves of surrogate pairs and the replacement character. The tile in the accepted name
    // is a whole surrogate pair, so only a lone half is refused.
    for (const char16_t control : {0x00,   0x09,   0x0a,   0x1b,   0x1f,   0x7f,   0x85,   0x9f,   0x061c, 0x200e,
                                   0x200f, 0x2028, 0x2029, 0x202a, 0x202e, 0x2066, 0x2069, 0xd800, 0xdc00, 0xfffd}) {
        const QString name = QString("ab") + QChar(control) + "c";
        EXPECT_FALSE(Ask("/GetsureiKai/UpdateUserName", user, {{"name", name}})) << int{control};
    }
    // Five combining marks on one letter are too many, while the four on one letter in the list
    // below pass. Right-to-left letters pass too, as they steer nothing by themselves.
    EXPECT_FALSE(Ask("/GetsureiKai/UpdateUserName", user, {{"name", "Zalgo" + QString(5, u'\u0301')}}));
    EXPECT_EQ(Names(Ranking(user, true, false)), QStringList{"雀士 A-1 🀄"});
    for (const QString name : {"أحمد", "Zoë\u00a0", "\u3000名前", "Tie\u0323\u0302ng", "a\u05b4\u05bc\u0591\u0301",
                               "\U0001F004\U0001F3FB"}) {
        EXPECT_TRUE(Ask("/GetsureiKai/UpdateUserName", user, {{"name", name}})) << name.toStdString();
    }
}

// Others see it beside the player's name.
TEST_F(EventEndpoints, TheDailyHandsDescriptionKeepsToTheRuleOfNames) {
    const QString user = Register();
    const auto result = [&](const QString& description) {
        Form game = Game(1, 12000);
        std::ranges::find(game, "description", &FormField::name)->value = description;
        return Ask("/Daily/SetDailyRank", user, game).has_value();
    };
    // This one entry waits through all the refusals, so the last description is judged on its own
    // text and not refused for want of an entry.
    ASSERT_TRUE(Ask("/Daily/SetDailyRank", user, Game(0, 0)));
    for (const QString& description : {QString("満貫") + QChar(0), QString("\u202e満貫"), QString("満\n貫"),
                                       QString("\x1b[2J"), QString(33, u'役')}) {
        EXPECT_FALSE(result(description)) << description.toStdString();
    }
    EXPECT_TRUE(result("ダブル役満 "));
    EXPECT_EQ(Ask<DailyRankingJson>("/Daily/GetDailyRanking", user, {{"eventId", Day(user).eventId}})
                  ->rankingDtoList->front()
                  ->description,
              "ダブル役満 ");
}

TEST_F(EventEndpoints, ADayIsRankedByBestWinAndItsPrizeIsSentOnce) {
    QStringList users;
    // Each player is named by their index, so the ranking reads as a list of indices. 48,000 puts
    // 1 first, the tie at 12,000 goes to 0, who played before 2, and 4 is left out for want of a
    // win.
    for (const int tensu : {12000, 48000, 12000, 1500, 0}) {
        users << Register(QString::number(users.size()));
        PlayDaily(users.back(), tensu);
    }
    // A second, smaller win raises the count to 2 games but leaves the best at 12,000, so the
    // place stays 2.
    PlayDaily(users[0], 2900);
    const auto ranking =
        Ask<DailyRankingJson>("/Daily/GetDailyRanking", users[0], {{"eventId", Day("").eventId}}).value();
    EXPECT_EQ(Names(ranking), QStringList({"1", "0", "2", "3"}));
    EXPECT_EQ(std::tuple(ranking.myRank, ranking.myRankingDto->bestTensu, ranking.myRankingDto->kyoku),
              std::tuple(2, 12000, 2));
    EXPECT_EQ(Day(users[1]).rewardItemId, 0) << "the day is not over";

    // The first GetDaily after the day has ended brings the prize, two of item 1 for the first
    // place, and asking again brings nothing. The fourth place gets 5 ticket pieces.
    device.virtualClock->Advance(kDay);
    const DailyJson first = Day(users[1]);
    EXPECT_EQ(std::tuple(first.rewardRank, first.rewardItemId, first.rewardItemVolume), std::tuple(1, 1, 2));
    EXPECT_EQ(Day(users[1]).rewardItemId, 0);
    EXPECT_EQ(Day(users[3]).ticketJson.value().ticketPiece, 5);
    EXPECT_EQ(Day(users[4]).rewardItemId, 0) << "no win";
    EXPECT_EQ(Ask<UserDailyJson>("/Daily/GetUserDaily", users[0], {{"userId", -1}})->userDaily->total_kyoku, 0);
}

TEST_F(EventEndpoints, PiecesMakeTicketsAndVideosMustBeWaitedFor) {
    const QString user = Register();
    const auto earn = [&](int rank, bool video) {
        return Ask<TicketJson>("/Ticket/GetTicket", user, {{"rank", rank}, {"video", video}});
    };
    EXPECT_EQ(earn(1, false)->ticketPiece, 4);
    EXPECT_EQ(earn(-1, true)->restTime, 1800);
    EXPECT_FALSE(earn(-1, true));
    // The wait ends at 1,800 seconds exactly. The two videos together have then added 4 pieces to
    // the 4 from the first place.
    device.virtualClock->Advance(1800);
    EXPECT_EQ(earn(-1, true)->ticketPiece, 8);

    // Second place adds 3: 8 + 3 = 11, of which ten become a ticket and one is left.
    const TicketJson completed = earn(2, false).value();
    EXPECT_EQ(std::pair(completed.ticketPiece, completed.ticket), std::pair(1, 1));
    EXPECT_EQ(Ask<TicketJson>("/Ticket/GetMstTicket", user)->ticket, 0);
    EXPECT_FALSE(earn(-1, false));
}

}  // namespace

// Each field that an endpoint keeps takes the longest that `server::Limits` names for it, and not a character more.
TEST_F(EventEndpoints, EachKeptFieldTakesTheLongestOfTheLimitsAndNoMore) {
    using server::Limits;
    const QString user = Register();
    // Like Ask, but returns the server's error text, empty after a success, so that a refusal for
    // length can be told from another.
    const auto error = [&](const QString& path, Form form) {
        form.emplace_back("generateId", user);
        std::optional<MessagePackObjectBase> reply;
        return ReadReply(api->Answer(path, form).value(), reply);
    };
    const Form upload = {{"ver", "1"},        {"description", "満貫"}, {"han", 5},
                         {"data", "1"},       {"platform", 0},         {"point", 8000},
                         {"filterYaku", "0"}, {"filterYakuman", "0"},  {"manganType", 1}};
    const Form handResult = {{"data", "x"}, {"resultType", "r"}, {"vertical", 1},
                             {"rank", 0},   {"battleType", 0},   {"cpuLevelAvarage", 1.5}};
    // The daily row of the table sends a result, which needs an entry. Its too long attempt leaves
    // this entry for the one that fits.
    ASSERT_TRUE(Ask("/Daily/SetDailyRank", user, Game(0, 0)));
    const struct {
        const char* path;
        Form form;
        const char* field;
        int longest;
    } fields[] = {
        {"/GetsureiKai/UpdateUserName", {{"name", ""}}, "name", Limits::kLongestWord},
        {"/Picup/InsertPaifu", upload, "ver", Limits::kLongestWord},
        {"/Picup/InsertPaifu", upload, "description", Limits::kLongestWord},
        {"/Picup/InsertPaifu", upload, "data", Limits::kLongestRecord},
        {"/Picup/InsertPaifu", upload, "filterYaku", Limits::kLongestFlags},
        {"/Picup/InsertPaifu", upload, "filterYakuman", Limits::kLongestFlags},
        {"/History/InsertKyokuResultNewNew", handResult, "data", Limits::kLongestRecord},
        {"/History/InsertKyokuResultNewNew", handResult, "resultType", Limits::kLongestWord},
        {"/Daily/SetDailyRank", Game(1, 12000), "description", Limits::kLongestWord},
    };
    for (const auto& [path, form, field, longest] : fields) {
        SCOPED_TRACE(std::string(path) + " " + field);
        Form sent = form;
        const auto value = std::ranges::find(sent, field, &FormField::name);
        ASSERT_NE(value, sent.end());
        // The character takes three bytes in UTF-8, so the limits must count characters for the
        // text to fit once one is cut off.
        value->value = QString(longest + 1, u'役');
        EXPECT_EQ(error(path, sent), QString("The field %1 is too long.").arg(field));
        value->value.chop(1);
        EXPECT_EQ(error(path, sent), "");
    }
}

TEST_F(EventEndpoints, ABookingIsAnsweredOnceAndARepeatGetsTheFirstAnswer) {
    const QString user = Register(), other = Register();
    const QString id = "0123456789abcdef0123456789abcdef";
    const auto ask = [&](const QString& who, const QString& path, const Form& fields, const QString& requestId) {
        Form form = fields;
        form.emplace_back("generateId", who);
        if (!requestId.isNull()) form.emplace_back(kRequestIdField, requestId);
        return api->Answer(path, form).value();
    };
    // One number for both, as ten pieces make a ticket: 2 pieces and 1 ticket count 12. A refusal
    // gives -1.
    const auto pieces = [&](const QByteArray& body) {
        std::optional<TicketJson> reply;
        EXPECT_EQ(ReadReply(body, reply), "");
        return reply ? reply->ticketPiece + 10 * reply->ticket : -1;
    };
    const Form firstPlace = {{"rank", 1}, {"video", 0}};

    const QByteArray first = ask(user, "/Ticket/GetTicket", firstPlace, id);
    EXPECT_EQ(LastText(first), id) << "which tells the game that it may repeat";
    EXPECT_EQ(pieces(first), 4);
    device.virtualClock->Advance(kDay);
    EXPECT_EQ(ask(user, "/Ticket/GetTicket", firstPlace, id), first) << "a repeat books nothing";
    // Another id, another sender, another endpoint or no id at all is a request of its own.
    EXPECT_EQ(pieces(ask(user, "/Ticket/GetTicket", firstPlace, "fedcba9876543210fedcba9876543210")), 8);
    EXPECT_EQ(pieces(ask(other, "/Ticket/GetTicket", firstPlace, id)), 4);
    const QByteArray unnamed = ask(user, "/Ticket/GetTicket", firstPlace, {});
    EXPECT_EQ(pieces(unnamed), 12);
    EXPECT_EQ(LastText(unnamed), "");
    EXPECT_EQ(LastText(ask(user, "/Ticket/GetTicket", firstPlace, "not an id")), "") << "a malformed id is passed over";
    // The request with the malformed id was booked all the same, which made 16 pieces. This id is
    // new to this endpoint, so a ticket is spent: 16 - 10 = 6.
    EXPECT_EQ(pieces(ask(user, "/Ticket/GetMstTicket", {}, id)), 6);

    // A refusal books nothing, and is not kept: a repeat is answered afresh.
    const Form late = Game(1, 30000);
    const QString entry = "00000000000000000000000000000001";
    const QByteArray refused = ask(user, "/GetsureiKai/SetGetsureiKaiRank", late, entry);
    std::optional<MessagePackObjectBase> reply;
    EXPECT_EQ(ReadReply(refused, reply), "No entry is waiting in that tournament.");
    EXPECT_EQ(LastText(refused), entry);
    // Now an entry waits, so the repeat under the same id succeeds, which it couldn't if the
    // refusal had been kept.
    EXPECT_TRUE(Tournament(user, Game(0, 0)));
    EXPECT_EQ(ReadReply(ask(user, "/GetsureiKai/SetGetsureiKaiRank", late, entry), reply), "");

    // The answers are kept for a month.
    device.virtualClock->Advance(31 * kDay);
    // Changes no count, as 6 pieces are less than a ticket. The booking after it makes 6 + 4 = 10,
    // where a kept answer would still say 4.
    ask(user, "/Ticket/GetMstTicket", {}, "00000000000000000000000000000002");
    EXPECT_EQ(pieces(ask(user, "/Ticket/GetTicket", firstPlace, id)), 10) << "after a month, an id is new again";
}
