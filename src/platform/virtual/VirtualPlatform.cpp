/*
 * Backs the virtual platform's recorders, HTTP routing and wiring. Sound, requests and log lines
 * go through one bounded history. A request is answered by `intercept`, refused, or sent for real
 * and kept until FinishTransfers waits for it.
 */
#include "platform/virtual/VirtualPlatform.h"

#include <QCoreApplication>
#include <algorithm>

namespace platform {
namespace {

// Runs of a thousand games must not grow for the sake of a history that nobody reads.
constexpr int kHistoryLength = 2000;

template <class History, class Entry>
void Remember(History& history, const Entry& entry) {
    // Trimming drops the oldest 2,000 entries once 4,000 are held, so the 4,001st leaves 2,001 and
    // the last 2,000 always survive.
    if (std::ssize(history) >= 2 * kHistoryLength) history.erase(history.begin(), history.begin() + kHistoryLength);
    history.push_back(entry);
}

}  // namespace

void VirtualAudio::Play(const QString& clip, bool) {
    ++played[clip];
    ++playCount;
    Remember(order, clip);
}

QStringList VirtualAudio::Since(qsizetype count) const {
    // Counts back from the end, since trimming shifts indexes: with 4,001 played, 2,001 kept and
    // `count` 3,999, it starts at 1,999 and returns two. A negative start, when wanted clips are
    // gone, becomes 0.
    return order.mid(std::max<qsizetype>(order.size() - (playCount - count), 0));
}

std::shared_ptr<const HttpResponse> VirtualHttp::Send(const HttpRequest& request) {
    Remember(sent, request);
    if (auto answer = intercept ? intercept(request) : nullptr) return answer;
    if (!IsLoopback(request.url)) return std::make_shared<HttpResponse>(HttpResponse{true, 0, "Host not found"});
    return transfers_.emplace_back(real_.Send(request));
}

void VirtualHttp::FinishTransfers() {
    if (transfers_.empty()) return;
    // Emptying the member first keeps the loop valid if a handler run by processEvents sends
    // another request; that one waits for the next call.
    for (const auto& transfer : std::exchange(transfers_, {})) {
        while (!transfer->done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // processEvents leaves deleteLater objects pending, so their deletion is delivered here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

VirtualPlatform::VirtualPlatform(std::uint32_t seed) {
    clock = virtualClock;
    random = std::make_shared<Random>(seed);
    http = virtualHttp;
    audio = virtualAudio;
    device = virtualDevice;
    notifications = virtualNotifications;

    device->language = "Japanese";
    device->model = "Virtual";
    device->operatingSystem = "Virtual OS";
    device->dataPath = folder_.path();

    SetLogSink([this](LogLevel level, const QString& text) {
        Remember(log, text);
        if (level == LogLevel::Error) Remember(errors, text);
    });
}

VirtualPlatform::~VirtualPlatform() {
    // The sink captures `this`, so it must go before `log` and `errors` are destroyed.
    SetLogSink({});
}

}  // namespace platform
