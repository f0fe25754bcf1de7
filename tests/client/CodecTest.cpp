/*
 * Checks the MessagePack codec of the replies, the limits on their values, and their packed text
 * form. Known bytes go through FromHex and are compared field by field. For damage, Filler builds
 * a full reply, which is encoded, cut short and altered at random. Reading must then either give a
 * value or throw DecodeError, as any other exception fails the test.
 */
#include <QtEndian>
#include <random>

#include "client/reply/StringFormat.h"
#include "support/client/ClientTest.h"

// The bytes here are written by hand, so that the reader and the writer can't agree on a mistake.

using namespace client;

namespace {

// Blanks in the text are skipped, so the bytes can be grouped for reading.
template <class Reply>
std::optional<Reply> FromHex(const char* hex) {
    return Decode<Reply>(QByteArray::fromHex(hex));
}

/// Gives every field a value of its own, and every list a row and a nil row.
struct Filler {
    // The counter goes up before each use, so numbers and texts come out as 1, 2, 3 and so on, and
    // two fields read in the wrong order would show.
    void Fill(int& out) { out = ++next; }
    void Fill(bool& out) { out = true; }
    void Fill(float& out) { out = static_cast<float>(++next); }
    void Fill(TimeSpan& out) { out = TimeSpan(++next); }
    void Fill(QString& out) { out = QString::number(++next); }
    template <class T>
    void Fill(std::optional<T>& out) {
        Fill(out.emplace());
    }
    template <class T>
    void Fill(std::vector<T>& out) {
        // Only the first row is filled. The second keeps its default, which for a list of optional
        // rows is nil.
        out.resize(2);
        Fill(out[0]);
    }
    void Fill(auto& record) {
        // Takes what the other overloads don't: a record whose Fields() gives a tuple of its
        // members. Nested records and lists come back through the same overloads.
        std::apply([this](auto&... fields) { (Fill(fields), ...); }, record.Fields());
    }

    int next = 0;
};

/// Damaged input may be read or refused, and nothing else.
void Fuzz(const QByteArray& sound, const std::function<void(const QByteArray&)>& read) {
    // Seeded by the size of the input, so a failure comes up again with the same bytes.
    std::mt19937 random(sound.size());
    for (int round = 0; round < 1500; ++round) {
        QByteArray bytes = sound;
        // One to three edits, each of which inserts a byte or overwrites one. Neither makes the
        // array shorter, so an input that isn't empty keeps the divisor below above zero.
        for (auto edits = 1 + random() % 3; edits > 0; --edits) {
            const auto at = static_cast<qsizetype>(random() % bytes.size());
            const auto byte = static_cast<char>(random());
            random() % 2 ? bytes.insert(at, byte) : bytes.replace(at, 1, &byte, 1);
        }
        try {
            read(bytes);
        } catch (const DecodeError&) {
        }
    }
}

template <class Reply>
void CheckAgainstDamage(const char* name) {
    SCOPED_TRACE(name);
    std::optional<Reply> full;
    Filler().Fill(full);
    const QByteArray bytes = Encode(full);
    EXPECT_EQ(Encode(Decode<Reply>(bytes)), bytes);
    // Every proper prefix must be refused, the empty one included: no reply may pass as whole when
    // its end is missing.
    for (qsizetype size = 0; size < bytes.size(); ++size) EXPECT_THROW(Decode<Reply>(bytes.left(size)), DecodeError);
    Fuzz(bytes, Decode<Reply>);
}

}  // namespace

TEST(Codec, SkipsExtraElementsAndZeroesMissingOnes) {
    EXPECT_EQ(FromHex<UserJson>("93 A0 91 A3 616263 07")->user->generateId, "abc");
    // The element past the layout is a map with an array inside, and must be skipped as one value,
    // however it is nested.
    EXPECT_TRUE(FromHex<UserJson>("93 A0 C0 81 01 92 C3 C4 01 00"));
    EXPECT_FALSE(FromHex<UserJson>("91 A0")->user);
    EXPECT_EQ(FromHex<FeedBackJson>("90")->result, 0);
    // Nil in place of the whole reply is no error, but gives no reply.
    EXPECT_FALSE(FromHex<UserJson>("C0"));
}

TEST(Codec, TellsNilFromEmpty) {
    // Nil and empty each appear as text and as list, and one list has a nil row. Writing them back
    // must give the same bytes, which fails if the reader merges the two.
    for (const char* hex : {"92 c0 c0", "92 a0 90", "92 a0 91 c0", "92 c0 91 95 01 00 c3 64 c0"}) {
        EXPECT_EQ(Encode(FromHex<AdJson>(hex)).toHex(' '), hex);
    }
}

TEST(Codec, ReadsFieldsInKeyOrder) {
    const auto entry =
        Present(FromHex<GeneralJson>("92 A0 91 9C 05 010203040506 A161 A162 A163 A164 A3E99BBB")->generalList).at(0);
    EXPECT_EQ(std::tie(entry.id, entry.int1, entry.int6, entry.string1, entry.string5), std::tuple(5, 1, 6, "a", "電"));

    const auto daily =
        *FromHex<DailyJson>("99 C0 07 CF000000C92A69C000 A161 A162 01 02 03 96 A178 1E 04 05 06 91 92 08 09");
    // The wire holds a count of ticks of 100 nanoseconds, 864,000,000,000 for one day.
    EXPECT_EQ(daily.restTime, std::chrono::days(1));
    EXPECT_EQ(std::tie(daily.eventId, daily.endDateTime, daily.rewardItemId, daily.rewardRank),
              std::tuple(7, "b", 1, 3));
    const TicketJson& ticket = *daily.ticketJson;
    // The nested ticket has a layout of its own, and its restTime is a float that arrives as the
    // integer 30.
    EXPECT_EQ(std::tie(ticket.error, ticket.restTime, ticket.ticketPiece, ticket.needPiece),
              std::tuple("x", 30.f, 4, 6));
    EXPECT_EQ(Present(ticket.mstVideoTicketDto).at(0).percent, 9);
}

TEST(Codec, ReadsAFloatFromAnyNumberAndWritesItAsFloat32) {
    // The values are 2, 2.5, 3 and -1, sent as an integer, a float32, a float64 and a negative
    // integer.
    const auto ranks = FromHex<OneKyokuRankJson>("95 C0 02 CA40200000 CB4008000000000000 FF");
    EXPECT_EQ(Encode(ranks).toHex(' '), "95 c0 ca 40 00 00 00 ca 40 20 00 00 ca 40 40 00 00 ca bf 80 00 00");
}

TEST(Codec, RefusesWrongTypes) {
    // A text, nil, a float and too large a number for an int; a map, a number or an extension for the whole.
    for (const char* hex :
         {"92 C0 A131", "92 C0 C0", "92 C0 CA3F800000", "92 C0 CE80000000", "80", "01", "D4 62 00", "91 01", "C1"}) {
        EXPECT_THROW(FromHex<FeedBackJson>(hex), DecodeError) << hex;
    }
}

// Here a few bytes announce far more content than follows. The reader must find the data missing
// and throw DecodeError, not fail while making room for it.
TEST(Codec, TrustsNoAnnouncedLengthOrDepth) {
    for (const char* hex :
         {"DD FFFFFFFF", "92 C0 DD 7FFFFFFF C0", "91 DB FFFFFFFF 61", "DF FFFFFFFF", "C9 FFFFFFFF 01"}) {
        EXPECT_THROW(FromHex<AdJson>(hex), DecodeError) << hex;
    }
    // A million arrays, one inside the other, lie in an element that is only skipped. Skipping
    // must stop at some depth before the stack runs out.
    EXPECT_THROW(Decode<AdJson>(QByteArray::fromHex("93 C0 C0") + QByteArray(1'000'000, '\x91') + '\xC0'), DecodeError);
}

TEST(Codec, RefusesMoreElementsThanAnyReplyOfTheGameHolds) {
    // A list with a 32-bit count: the count is written over the four zero bytes behind the type
    // byte, and each nil takes one byte.
    const auto nils = [](quint32 count) {
        QByteArray bytes = QByteArray::fromHex("DD 00000000") + QByteArray(count, '\xC0');
        qToBigEndian(count, bytes.data() + 1);
        return bytes;
    };
    // No error, a list of nil rows, and further lists of nils past the layout.
    const auto reply = [&](quint32 rows, quint16 lists) {
        QByteArray bytes = QByteArray::fromHex("DC 0000 A0") + nils(rows) + nils(100'000).repeated(lists);
        // The outer count covers the error, the rows and every further list.
        qToBigEndian(static_cast<quint16>(2 + lists), bytes.data() + 1);
        return bytes;
    };
    // The list is at its limit, and with the eight others there are 900,000 nils. One row more is
    // refused for the single list. Nine further lists are refused for the sum, as none of them is
    // too long by itself.
    EXPECT_EQ(Decode<PaifuPicUpJson>(reply(100'000, 8))->paifuPicUpList->size(), 100'000);
    EXPECT_THROW(Decode<PaifuPicUpJson>(reply(100'001, 0)), DecodeError);
    EXPECT_THROW(Decode<PaifuPicUpJson>(reply(100'000, 9)), DecodeError);
}

template <class Reply>
QString Read(const Reply& reply) {
    std::optional<Reply> read;
    const QString error = ReadReply(Encode(std::optional(reply)), read);
    // There must be a value exactly when there is no error text, so a refused reply can't leave a
    // half-read one behind.
    EXPECT_EQ(read.has_value(), error.isEmpty());
    return error;
}

TEST(Codec, TakesNoCountPrizeOrPlaceThatNoEventGives) {
    using Daily = DailyJson;
    const auto prize = [](int volume, int rank) {
        return Daily{.eventId = 7, .rewardItemId = 1, .rewardItemVolume = volume, .rewardRank = rank};
    };
    const auto counts = [](int rank, int kyoku) {
        return UserDailyJson{.userDaily = TblUserDailyDto{.rank = rank, .kyoku = kyoku, .total_top = 1}};
    };
    const auto tournament = [](int rank) {
        return UserGetsureiKaiJson{.userGetsureiKai = UserGetsureiKaiJson::TblUserGetsureiKaiDto{.rank = rank}};
    };
    const auto pieces = [](int held, int tickets) { return TicketJson{.ticketPiece = held, .ticket = tickets}; };
    // The texts are joined, so the sum is empty only if each reply was accepted. Several values
    // mark the edge of what is allowed, such as an m_rank of 4, where 5 is refused below.
    EXPECT_EQ(Read(prize(5, 2)) + Read(prize(100, 10'000'000)) + Read(counts(40, 10)) + Read(tournament(12)) +
                  Read(pieces(9, 1)) + Read(Daily{.eventId = 7, .ticketJson = pieces(0, 0)}) +
                  Read(OneKyokuRankJson{.a_rank = 2.5, .a_tensu = -3000, .m_rank = 4}) +
                  Read(GetsureiKaiJson{.eventId = 3, .dailyTicket = 3}),
              "");
    for (const QString& error :
         {Read(prize(INT_MAX, 1)), Read(prize(-1, 1)), Read(prize(1, INT_MAX)), Read(counts(-999'999, 1)),
          Read(counts(1, -999'999)), Read(tournament(-1)), Read(pieces(-1, 0)), Read(pieces(1, INT_MAX)),
          Read(Daily{.eventId = 7, .ticketJson = pieces(0, -5)}), Read(Daily{.eventId = -2}),
          Read(OneKyokuRankJson{.a_rank = std::numeric_limits<float>::quiet_NaN()}),
          Read(OneKyokuRankJson{.m_rank = 5}), Read(GetsureiKaiJson{.dailyTicket = -1}),
          Read(DailyRankingJson{.myRank = -1}),
          Read(GetsureiKaiRankingJson{.rankingDtoList = ToRows<GetsureiKaiRankingJson::RankingDto>({{.rank = -4}})})}) {
        // Only the start is compared, as the rest of the message depends on the value that was
        // refused.
        EXPECT_TRUE(error.startsWith("The reply is malformed: impossible ")) << error.toStdString();
    }
}

TEST(Codec, SurvivesDamageToEveryReplyType) {
// The list macro applies this to each reply type it names, so a type added there is checked here
// too. The name as text goes into the trace of a failure.
#define CHECK_TYPE(Reply) CheckAgainstDamage<Reply>(#Reply);
    CLIENT_REPLY_TYPES(CHECK_TYPE)
}

TEST(StringFormat, IsRawDeflateInBase64) {
    // A stored block holds its length, the complement of that length and the plain bytes. No zlib
    // header stands before it.
    const QByteArray storedBlock = QByteArray::fromHex("01 0300 FCFF 616263");
    EXPECT_EQ(StringFormat::StringToBytes(storedBlock.toBase64()), "abc");

    // Seeded by default, so the noise is the same in every run. It hardly shrinks, unlike the row
    // of equal letters.
    std::mt19937 random;
    QByteArray noise(20'000, 0);
    std::ranges::generate(noise, random);
    for (const QByteArray& bytes : {QByteArray(), QByteArray(100'000, 'a'), noise}) {
        EXPECT_EQ(StringFormat::StringToBytes(StringFormat::BytesToString(bytes)), bytes);
    }
    EXPECT_FALSE(StringFormat::Deserialize<AdJson>(StringFormat::Serialize<AdJson>(std::nullopt)));
}

TEST(StringFormat, RefusesDamagedText) {
    for (const char* text : {"", "no Base64!", "////", "AQMA/P9h"}) {
        EXPECT_THROW(StringFormat::StringToBytes(text), DecodeError) << text;
    }
    std::optional<AdJson> list;
    Filler().Fill(list);
    const QByteArray packed = StringFormat::Serialize(list).toUtf8();
    Fuzz(packed, [](const QByteArray& text) { StringFormat::Deserialize<AdJson>(text); });
    // Damages the compressed bytes and wraps them in valid Base64 again, so the errors reach the
    // inflating step and what lies behind it. Damage to the text itself often ends at the Base64
    // check.
    Fuzz(QByteArray::fromBase64(packed),
         [](const QByteArray& bytes) { StringFormat::Deserialize<AdJson>(bytes.toBase64()); });
}
