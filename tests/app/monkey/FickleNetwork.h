#pragma once

#include <functional>
#include <list>

#include "platform/desktop/DesktopHttp.h"
#include "support/app/monkey/Dice.h"

/// Stands between the app and the local server, which it makes slow, dead or senseless. It passes requests on
/// one at a time, so that a seed gives the same run on any machine.
class FickleNetwork : public platform::Http {
public:
    enum class Weather { Fine, Slow, Down, Nonsense };

    struct Exchange {
        /// The endpoint's name without its group.
        QString Function() const { return request.url.fileName(); }

        platform::HttpRequest request;
        std::shared_ptr<platform::HttpResponse> response = std::make_shared<platform::HttpResponse>();
        double due = 0;
        bool garbled = false;
    };

    explicit FickleNetwork(Dice& dice) : dice_(dice) {}

    /// As the loopback interface always is.
    bool IsReachable(const QUrl&) const override { return true; }
    std::shared_ptr<const platform::HttpResponse> Send(const platform::HttpRequest& request) override;

    /// Ends the exchanges that are due. The app reads them in its next frame.
    std::vector<Exchange> Deliver();
    bool IsIdle() const { return underWay_.empty(); }
    /// The app has gone, and its requests with it.
    void HangUp() { underWay_.clear(); }

    Weather weather = Weather::Fine;
    std::function<void(const platform::HttpRequest&)> onSend;

private:
    void Answer(Exchange& exchange);
    platform::HttpResponse AskServer(const platform::HttpRequest& request);
    QByteArray Garble(const QByteArray& body);

    Dice& dice_;
    platform::DesktopHttp real_;
    std::list<Exchange> underWay_;
    QByteArray previousBody_;
};
