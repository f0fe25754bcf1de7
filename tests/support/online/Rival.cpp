/*
 * Posts forms to the server and steps the simulation until each reply lands. The constructor must
 * register first, since the id it gets goes into all later forms; a game is then an entry and a
 * result sent to the same endpoint.
 */
#include "support/online/Rival.h"

#include "online/event/EventRequests.h"

using client::MessagePackObjectBase;
using client::Url;

template <class Reply>
Reply Rival::Ask(const QString& url, client::Form form) {
    // Still empty in the registration itself.
    form.emplace_back("generateId", generateId_);
    // Shared with the callback, which may still hold it after a wait that gave up and threw.
    const auto answer = std::make_shared<std::optional<Reply>>();
    client::WebRequestExtensions::Post<Reply>(url, form, [answer](const auto& reply) { *answer = reply; });
    if (!simulation_.RunUntil([&] { return answer->has_value(); }, 1)) throw std::runtime_error(url.toStdString());
    return **answer;
}

Rival::Rival(scene::Simulation& simulation, const QString& name) : simulation_(simulation) {
    const client::Form device = {{"language", "Japanese"}, {"appVer", "1.0.0"}, {"model", "rival"}};
    generateId_ = Ask<client::UserJson>(Url::User("Register"), device).user.value().generateId;
    Ask<MessagePackObjectBase>(Url::TVGetsureiKai("UpdateUserName"), {{"name", name}});
}

void Rival::PlayTournament(int rank, int points) {
    const int eventId = Ask<client::GetsureiKaiJson>(Url::TVGetsureiKai("GetGetsureiKai"), {}).eventId;
    Play(Url::TVGetsureiKai("SetGetsureiKaiRank"), eventId, rank, points);
}

void Rival::PlayDaily(int points) {
    Play(Url::Daily("SetDailyRank"), 0, 1, points);
}

void Rival::Play(const QString& url, int eventId, int rank, int points) {
    Ask<MessagePackObjectBase>(url, {{"eventId", eventId}, {"startKyoku", true}, {"useTicket", true}});
    // Rank 1 gives a hoju of 0 and a battleCount of 4, rank 4 gives 1 and 7.
    const client::Form result = {{"eventId", eventId}, {"startKyoku", false}, {"rank", rank}, {"tensu", points},
                                 {"hora", 1},          {"hoju", rank / 3},    {"reach", 1},   {"battleCount", 3 + rank},
                                 {"description", ""}};
    Ask<MessagePackObjectBase>(url, result);
}
