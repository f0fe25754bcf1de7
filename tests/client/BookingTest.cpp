/*
 * Checks when a booking is sent again and what its caller is told, against a server played by the
 * intercept. The intercept counts the request, notes its id and builds the reply from answer and
 * echoes; Book posts once and returns the count, whether a reply came, and the outcome. Whether
 * the server echoes ids is remembered from one booking to the next, so the order of bookings
 * within a test matters.
 */
#include "client/request/Booking.h"
#include "support/client/ClientTest.h"

using namespace client;

namespace {

/// A server of the test's own, which answers each booking as the test says, and echoes its id when it knows ids.
class Bookings : public ClientTest {
protected:
    enum class Answer { Whole, Lost, Refused, Undecodable, Implausible };

    Bookings() {
        device.virtualHttp->intercept = [this](const platform::HttpRequest& request) {
            ++sent;
            const Form form = DecodeForm(request.body);
            // The id is expected to be the last field of the form.
            ids << form.back().value;
            if (answer == Answer::Lost) return std::make_shared<platform::HttpResponse>(true, 0, "Connection closed");
            QByteArray body = answer == Answer::Refused       ? Encode<MessagePackObjectBase>({{.error = "busy"}})
                              : answer == Answer::Implausible ? Encode<TicketJson>({{.ticket = -1}})
                                                              : Encode<TicketJson>({{.ticket = 1}});
            // Must come before the cut below: with an echo the lost byte belongs to the id,
            // without one to the ticket.
            if (echoes) body = AppendText(body, form.back().value);
            if (answer == Answer::Undecodable) body.chop(1);
            return std::make_shared<platform::HttpResponse>(true, 200, QString(), body);
        };
    }

    /// Books once, and tells how many requests went out and what the caller heard.
    std::tuple<int, bool, Booking::Outcome> Book() {
        sent = 0;
        // Stays empty if the callback never runs, which tells silence from a failed reply. The
        // outcome is read inside the callback, as it holds only there.
        std::optional<std::pair<bool, Booking::Outcome>> heard;
        Booking::Post<TicketJson>("https://example.test/Ticket/GetTicket", {{"generateId", "me"}},
                                  [&](const auto& reply) { heard.emplace(reply.has_value(), Booking::LastOutcome()); });
        RunFor(10);
        EXPECT_TRUE(heard);
        return {sent, heard ? heard->first : false, heard ? heard->second : Booking::Outcome::Answered};
    }

    Answer answer = Answer::Whole;
    bool echoes = true;
    int sent = 0;
    QStringList ids;
};

using Outcome = Booking::Outcome;

TEST_F(Bookings, OnlyALostReplyIsAskedForAgainAndOnlyFromAServerThatEchoesTheId) {
    // A lost or damaged reply is final after one request while no echo has been seen, and is asked
    // for three times once one has. A refusal or an impossible ticket is still an answer, so it is
    // never repeated.
    const struct {
        bool echoes;
        Answer answer;
        int sent;
        bool success;
        Outcome outcome;
    } cases[] = {
        {false, Answer::Whole, 1, true, Outcome::Answered},
        {false, Answer::Lost, 1, false, Outcome::Unconfirmed},
        {false, Answer::Undecodable, 1, false, Outcome::Unconfirmed},
        {true, Answer::Whole, 1, true, Outcome::Answered},  // from now on the server is known to echo
        {true, Answer::Lost, 3, false, Outcome::Pending},
        {true, Answer::Undecodable, 3, false, Outcome::Pending},
        {true, Answer::Refused, 1, false, Outcome::Answered},
        {true, Answer::Implausible, 1, false, Outcome::Answered},
        {false, Answer::Whole, 1, true, Outcome::Answered},  // a server that no longer echoes
        {false, Answer::Lost, 1, false, Outcome::Unconfirmed},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.echoes << " " << static_cast<int>(test.answer));
        echoes = test.echoes;
        answer = test.answer;
        ids.clear();
        EXPECT_EQ(Book(), std::tuple(test.sent, test.success, test.outcome));
        EXPECT_TRUE(IsRequestId(ids.value(0)));
        // Equal counts mean that every request of the booking carried the same id.
        EXPECT_EQ(ids.count(ids.value(0)), test.sent) << "a repeat has the id of the first";
    }
    // One entry for each of the two pending cases; the unconfirmed ones leave none.
    EXPECT_EQ(Booking::Unanswered(), QStringList({"/Ticket/GetTicket", "/Ticket/GetTicket"}));
    EXPECT_EQ(Booking::LastOutcome(), Outcome::Answered) << "outside a booking's callback";
}

TEST_F(Bookings, NothingSentIsNothingBooked) {
    answer = Answer::Whole;
    // Shows the client an echoing server first, so the zero requests that follow can't be put down
    // to an unknown one.
    Book();
    device.virtualHttp->online = false;
    EXPECT_EQ(Book(), std::tuple(0, false, Outcome::Answered));
    EXPECT_TRUE(Booking::Unanswered().isEmpty());
}

}  // namespace
