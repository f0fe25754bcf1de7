#pragma once

#include <QMap>

#include "online/event/EventRequests.h"
#include "support/scene/SceneTest.h"

/// A registered user and an event server that answers as the test says. A function without an answer fails.
class ScriptedEvents : public SceneTest {
protected:
    ScriptedEvents() {
        device.configuration.Set(client::Url::kLocalServerKey, "http://127.0.0.1:1");
        client::User::SetGenerateId("me");
        device.virtualHttp->intercept = [this](const platform::HttpRequest& request) {
            const auto answer = answers_.constFind(request.url.fileName());
            if (answer == answers_.constEnd()) return std::make_shared<platform::HttpResponse>(true, 500, "down");
            return std::make_shared<platform::HttpResponse>(true, 200, "", *answer);
        };
    }

    template <class Reply = client::MessagePackObjectBase>
    void Answer(const QString& function, const Reply& reply = {}) {
        answers_[function] = client::Encode(std::optional(reply));
    }
    void Fail(const QString& function) { answers_.remove(function); }

    /// Long enough for a chain of requests.
    void Settle() { Step(30); }
    void Load(scene::SceneName name) {
        runtime->Load(name);
        Settle();
    }

    /// The bodies posted to a function so far.
    QStringList Posts(const QString& function) const {
        QStringList bodies;
        for (const platform::HttpRequest& request : device.virtualHttp->sent) {
            if (request.url.fileName() == function) bodies << request.body;
        }
        return bodies;
    }

private:
    QMap<QString, QByteArray> answers_;
};
