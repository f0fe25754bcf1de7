/*
 * Holds the app's requests back and settles them when their wait is over, asking the real server
 * only then. Send queues an exchange and returns its still empty response; Deliver later fills
 * that same object through Answer, so the holder of the pointer sees the result. The weather at
 * sending sets the wait, and the weather at delivery decides what becomes of the answer. A request
 * dropped from the queue before that never reaches the server.
 */
#include "app/monkey/FickleNetwork.h"

#include <QCoreApplication>

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // as in client/reply/Codec.cpp
#include <msgpack.hpp>

#include "platform/Platform.h"

namespace {

constexpr int kLongestWaitSeconds = 30;

double Elapsed() {
    return platform::Platform::Current().clock->Elapsed();
}

/// Gives about one value in `rarity` another of its own type, or none, so that the reply mostly still decodes.
void Distort(msgpack::object& value, msgpack::zone& zone, Dice& dice, int rarity) {
    using namespace msgpack::type;
    if (value.type == ARRAY) {
        for (auto& element : std::span(value.via.array.ptr, value.via.array.size)) Distort(element, zone, dice, rarity);
        // Lowering the count is enough to cut an array short. At a rarity of 5, one array in 20 is
        // cut and one in 20 becomes nil, against one plain value in 5. Maps are left whole.
        if (dice.OneIn(4 * rarity)) value.via.array.size = dice.Below(value.via.array.size);
        if (dice.OneIn(4 * rarity)) value = {};
    } else if (dice.OneIn(rarity)) {
        switch (value.type) {
            case POSITIVE_INTEGER:
            case NEGATIVE_INTEGER: value = msgpack::object(dice.OddInt()); break;
            case FLOAT32:
            case FLOAT64: value = msgpack::object(dice.OddReal()); break;
            case BOOLEAN: value = msgpack::object(!value.via.boolean); break;
            case STR: value = {dice.Mangle(QString::fromStdString(value.as<std::string>())).toStdString(), zone}; break;
            default: break;
        }
    }
}

}  // namespace

std::shared_ptr<const platform::HttpResponse> FickleNetwork::Send(const platform::HttpRequest& request) {
    onSend(request);
    // Fine weather is never late, Slow is late every time, and the others one time in four. A
    // third of the late ones may take up to 30 seconds, the rest up to 2.
    const bool late = weather == Weather::Slow || (weather != Weather::Fine && dice_.OneIn(4));
    const double wait = late ? dice_.Between(0, dice_.OneIn(3) ? kLongestWaitSeconds : 2) : 0;
    return underWay_.emplace_back(Exchange{.request = request, .due = Elapsed() + wait}).response;
}

std::vector<FickleNetwork::Exchange> FickleNetwork::Deliver() {
    std::vector<Exchange> ended;
    for (Exchange& exchange : underWay_) {
        if (exchange.due > Elapsed()) continue;
        Answer(exchange);
        ended.push_back(exchange);
    }
    // Answer leaves each response done, so this removes just the exchanges copied above. The
    // copies share their responses with the app.
    underWay_.remove_if([](const Exchange& exchange) { return exchange.response->done; });
    return ended;
}

void FickleNetwork::Answer(Exchange& exchange) {
    platform::HttpResponse& response = *exchange.response;
    if (weather == Weather::Down) {
        if (dice_.OneIn(4)) AskServer(exchange.request);  // It is the answer that gets lost.
        response = {.done = true, .code = dice_.OneIn(2) ? 503 : 0, .error = "The server is down", .body = {}};
        return;
    }
    response = AskServer(exchange.request);
    const QByteArray body = response.body;
    exchange.garbled = weather == Weather::Nonsense && !body.isEmpty() && !dice_.OneIn(4);
    if (exchange.garbled) response.body = Garble(body);
    // Kept undamaged, and only after Garble has run, so that the stale reply it may give belongs
    // to an earlier request.
    previousBody_ = body;
}

platform::HttpResponse FickleNetwork::AskServer(const platform::HttpRequest& request) {
    if (!platform::IsLoopback(request.url)) return {.done = true, .error = "Host not found", .body = {}};
    const auto transfer = real_.Send(request);
    while (!transfer->done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // processEvents does not carry out deferred deletions, so they are sent by hand here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return *transfer;
}

QByteArray FickleNetwork::Garble(const QByteArray& body) {
    switch (dice_.Below(10)) {
        case 0: return "<html>Please sign in to use this network.</html>";
        case 1: return previousBody_;
        case 2: return dice_.Corrupt(body);
    }
    msgpack::object_handle reply = msgpack::unpack(body.constData(), body.size());
    msgpack::object value = reply.get();
    Distort(value, *reply.zone(), dice_, 2 + dice_.Below(10));
    msgpack::sbuffer packed;
    msgpack::pack(packed, value);
    return {packed.data(), static_cast<qsizetype>(packed.size())};
}
