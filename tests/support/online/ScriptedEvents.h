#pragma once

#include "online/event/EventRequests.h"
#include "support/client/ClientTest.h"

/// A registered user and an event server that answers as the test says. A function without an answer fails.
class ScriptedEvents : public ClientTest {
protected:
    ScriptedEvents() { client::User::SetGenerateId("me"); }

    /// Long enough for a chain of requests.
    void Settle() { Step(30); }
    void Load(scene::SceneName name) {
        runtime->Load(name);
        Settle();
    }
};
