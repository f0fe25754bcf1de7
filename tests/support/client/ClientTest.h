#pragma once

#include "client/reply/Codec.h"
#include "client/request/Form.h"
#include "support/scene/SceneTest.h"

/// Answers chosen endpoints in a server's place, and tells what was sent.
class FakeServer {
public:
    explicit FakeServer(platform::VirtualPlatform& device) : http_(*device.virtualHttp) {
        http_.intercept = [this](const platform::HttpRequest& request) {
            return answers_.value(request.url.path().section('/', -1));
        };
    }
    ~FakeServer() { http_.intercept = {}; }

    /// The response can be changed afterwards, as to let a slow one end.
    std::shared_ptr<platform::HttpResponse> Respond(const QString& function, platform::HttpResponse response) {
        return answers_[function] = std::make_shared<platform::HttpResponse>(std::move(response));
    }
    void Forget(const QString& function) { answers_.remove(function); }
    void AnswerHex(const QString& function, const QByteArray& hex) {
        Respond(function, {true, 200, {}, QByteArray::fromHex(hex)});
    }
    template <class Reply = client::MessagePackObjectBase>
    void Answer(const QString& function, const Reply& reply = {}) {
        Respond(function, {true, 200, {}, client::Encode<Reply>(reply)});
    }

    /// The bodies of the requests to a function so far.
    QByteArrayList Sent(const QString& function) const {
        QByteArrayList bodies;
        for (const auto& request : http_.sent) {
            if (request.url.path().endsWith('/' + function)) bodies << request.body;
        }
        return bodies;
    }

private:
    platform::VirtualHttp& http_;
    QHash<QString, std::shared_ptr<platform::HttpResponse>> answers_;
};

class ClientTest : public SceneTest {
protected:
    FakeServer fake{device};
};
