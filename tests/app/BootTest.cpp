/*
 * Boots the whole app on a virtual device and checks what the launch sends, to which host, and how
 * it ends. The fixture answers the HTTP requests itself: all of them fail until a test raises
 * `serverUp`, and from then on only the registration succeeds. The tests set configuration and
 * prefs before `Launch()`, then read the requests, errors and log lines that the device has
 * gathered. These pile up over restarts, so the counts are totals for the whole test.
 */
#include "client/reply/Codec.h"
#include "client/user/User.h"
#include "shell/boot/MainManager.h"
#include "support/app/AppTest.h"

namespace {

using shell::MainManager;
using Activation = MainManager::Activation;

struct Boot : AppTest {
    Boot() {
        // Starts from a failed response and overwrites it only for a registration with the server
        // up. A login therefore fails in both states, which the last part of the first test relies
        // on.
        device.virtualHttp->intercept = [this](const platform::HttpRequest& request) {
            auto response = std::make_shared<platform::HttpResponse>(true, 0, "no server");
            if (serverUp && request.url.path().endsWith("User/Register")) {
                client::UserJson reply;
                reply.user.emplace().generateId = "0123456789abcdef0123456789abcdef";
                *response = {true, 200, {}, client::Encode(std::optional(reply))};
            }
            return response;
        };
    }

    // Matches the end of the path only, so the count does not depend on the host that a request
    // went to.
    auto Posts(const char* endpoint) const {
        return std::ranges::count_if(device.virtualHttp->sent,
                                     [&](const auto& request) { return request.url.path().endsWith(endpoint); });
    }

    bool serverUp = false;
};

TEST_F(Boot, EachLaunchTriesToRegisterUntilOneSucceedsAndThenLogsIn) {
    Launch();
    EXPECT_EQ(ActiveScene(), scene::SceneName::Title);
    Open(scene::SceneName::Title);
    EXPECT_EQ(MainManager::InitialActivation(), Activation::None);
    EXPECT_EQ(Posts("User/Register"), 1);

    serverUp = true;
    Restart();
    EXPECT_EQ(MainManager::InitialActivation(), Activation::Registered);
    EXPECT_EQ(client::User::GenerateId(), "0123456789abcdef0123456789abcdef");

    // An id is stored by now, so this launch posts a login instead of a third registration. The
    // activation tells that a login was due, not that it succeeded.
    Restart();
    EXPECT_EQ(MainManager::InitialActivation(), Activation::LoggedIn) << "though the login failed";
    EXPECT_EQ(Posts("User/Register"), 2);
    EXPECT_EQ(Posts("User/Login"), 1);
}

TEST_F(Boot, AServerOutsideThisMachineIsReachedOnlyOverTls) {
    device.configuration.Set("Url/general", "http://general.example");
    device.configuration.Set("Url/generalTesting", "http://127.0.0.1:8080");
    device.configuration.Set("Url/event", "https://event.example");
    device.configuration.Set("Url/advert", "advert.example");
    // With an id stored the launch would log in, so zero logins below show that the refused
    // general address was not used.
    device.prefs.SetString(client::User::GenerateIdKey, "0123456789abcdef0123456789abcdef");
    Launch();
    EXPECT_EQ(Posts("User/Login"), 0);
    EXPECT_EQ(Posts("GetsureiKai/GetGetsureiKai"), 1);
    const QStringList refusals = device.errors.filter("is refused");
    ASSERT_EQ(refusals.size(), 2) << refusals.join('\n').toStdString();
    EXPECT_TRUE(refusals[0].startsWith("The server address Url/general=http://general.example is refused. Only https"));
    EXPECT_TRUE(refusals[1].startsWith("The server address Url/advert=advert.example is refused. It is no URL"));
}

TEST_F(Boot, ServersThatAreLeftOutAreServedByTheLocalServer) {
    device.configuration.Set("Url/general", "https://general.example");
    Launch();
    const auto hostOf = [&](const char* endpoint) {
        const auto request = std::ranges::find_if(
            device.virtualHttp->sent, [&](const auto& request) { return request.url.path().endsWith(endpoint); });
        // "none" stands for a request that was never sent, which keeps the end iterator from being
        // dereferenced.
        return request == device.virtualHttp->sent.end() ? QString("none") : request->url.host();
    };
    EXPECT_EQ(hostOf("User/Register"), "general.example");
    EXPECT_EQ(hostOf("General/GetGeneralList"), "general.example");
    EXPECT_EQ(hostOf("Ad/GetAdList"), "127.0.0.1");
    EXPECT_FALSE(device.errors.join('\n').contains("Protocol")) << device.errors.join('\n').toStdString();
    EXPECT_TRUE(device.log.join('\n').contains(
        "The general server is https://general.example; the event server is the local server at http://127.0.0.1:"));
}

TEST_F(Boot, ALaunchOnAnotherScreenBootsAndReturnsThere) {
    // Constructs the app directly on the Setting screen, since `Launch()` takes no scene here.
    app.emplace(scene::SceneName::Setting);
    FinishSceneChange();
    EXPECT_EQ(ActiveScene(), scene::SceneName::Setting);
    EXPECT_NE(MainManager::Instance(), nullptr);
}

}  // namespace
