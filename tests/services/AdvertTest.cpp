/*
 * Tests adverts from the fetched rule list through to interstitials, rewarded videos and banners,
 * with the network, the dice and the frames under the test's control. The fixture answers the list
 * request with four rules of weight 100, and each test steps or runs time forward to let requests
 * and timers play out. Most flows use the placeholder network and check its objects, while some
 * swap in a manual network and raise its events by hand. A substitute device service has to be in
 * place before the code that uses it runs.
 */
#include <deque>

#include "client/reply/StringFormat.h"
#include "round/record/ReproductionManager.h"
#include "round/table/MahjongManager.h"
#include "services/advert/AdInterstitialLoadManager.h"
#include "services/advert/AdVideo.h"
#include "services/advert/Banners.h"
#include "services/advert/PlaceholderAdNetwork.h"
#include "support/client/ClientTest.h"

using namespace services;
using client::AdDto;
using client::AdJson;
using platform::AdEvent;

namespace {

/// Gives the queued draws, and then the least.
struct LoadedDice : platform::Random {
    LoadedDice() : Random(1) {}
    float RangeFloat(float min, float max) override {
        if (draws.empty()) return min;
        const float draw = draws.front();
        draws.pop_front();
        // A draw above the range is cut to its maximum, so a queued 100 means the top of whatever
        // range is asked for. A draw below the minimum passes unchanged.
        return std::min(draw, max);
    }
    std::deque<float> draws;
};

/// A network whose events the test raises, for the advert loaded last.
struct ManualNetwork : platform::AdNetwork {
    struct Advert : platform::Advert {
        bool CanShow() const override { return true; }
        void Show() override {}
        void Hide() override {}
    };
    std::unique_ptr<platform::Advert> Load(const platform::AdRequest&, Listener newListener) override {
        ++loads;
        listener = std::move(newListener);
        return std::make_unique<Advert>();
    }
    // Calls a copy, because a handler that loads the next advert assigns to the member and would
    // otherwise replace the callable while it is still running. An advert must have been loaded
    // first.
    void Raise(AdEvent::Kind kind) { Listener{listener}({kind}); }

    Listener listener;
    int loads = 0;
};

AdJson List(const std::vector<AdDto>& rules) {
    return {.adList = client::ToRows(rules)};
}

}  // namespace

class Adverts : public ClientTest {
protected:
    Adverts() {
        device.random = dice;
        fake.Answer("GetAdList", List({{1, 0, true, 100}, {2, 0, true, 100}, {3, 0, true, 100}, {4, 0, true, 100}}));
    }

    AdManager& StartUp() {
        AdManager::Instance().StartUp();
        Step(3);
        return AdManager::Instance();
    }
    void LoadVideo() {
        StartUp();
        RewardedVideo::Instance().UseAdVideo = true;
        RunFor(3.2);
    }
    void ShowVideo() {
        RewardedVideo::ShowVideo([this] { ++rewards; });
    }
    // The device owns the network, so the reference holds only until another one is assigned. Call
    // this before anything is loaded, or the advert goes to the earlier network and no listener
    // arrives here.
    ManualNetwork& UseManualNetwork() {
        device.adNetwork = std::make_shared<ManualNetwork>();
        return static_cast<ManualNetwork&>(*device.adNetwork);
    }
    PlaceholderAdNetwork& Placeholders() { return scene::Kept<PlaceholderAdNetwork>(); }

    std::shared_ptr<LoadedDice> dice = std::make_shared<LoadedDice>();
    int rewards = 0;
};

TEST_F(Adverts, RulesAreDrawnByWeight) {
    const auto draw = [&](const std::vector<AdDto>& rules, std::deque<float> draws) {
        dice->draws = std::move(draws);
        const auto rule = AdManager::Judge(1, List(rules));
        return rule ? rule->type : -1;
    };
    // The bound is inclusive: a draw of 30 still fits a weight of 30.
    EXPECT_EQ(draw({{1, 0, true, 30}, {1, 1, true, 70}}, {30}), 0);
    // 30.1 misses the first rule. The next draw, 100, is cut to its range's maximum, and it fits a
    // weight of 70 only if that range has shrunk by the 30 already passed over.
    EXPECT_EQ(draw({{1, 0, true, 30}, {1, 1, true, 70}}, {30.1f, 100}), 1);
    // Weights need not add up to 100: 31 misses 30, 61 misses 60, and no rule is left to choose.
    EXPECT_EQ(draw({{1, 0, true, 30}, {1, 1, true, 60}}, {31, 61}), -1);
    EXPECT_EQ(draw({{1, 0, true, 0}}, {0}), 0);
    // With no draws queued each one is the minimum, so the filters decide. The first rule is
    // switched off, the second belongs to another id, and neither "english" nor "!english" admits
    // its rule here. The list holding JAPANESE does, whatever its case.
    EXPECT_EQ(draw({{1, 0, false, 100},
                    {2, 1, true, 100},
                    {1, 2, true, 100, "english"},
                    {1, 3, true, 100, "!english"},
                    {1, 4, true, 100, "english,JAPANESE"}},
                   {}),
              4);
}

TEST_F(Adverts, RulesFetchedOnceServeOfflineAfterARestart) {
    StartUp();
    device.virtualHttp->online = false;
    Relaunch();
    EXPECT_TRUE(StartUp().Judge(3));
}

TEST_F(Adverts, ADamagedStoredListCountsAsNone) {
    device.virtualHttp->online = false;
    AdManager::SetLastData("damaged");
    EXPECT_EQ(StartUp().status, AdStatus::FailedToLoad);

    // Each entry starts with the id given to Judge, then the type: "4:1:100" makes Judge(4) yield
    // type 1. These defaults serve only because both the request and the stored list fail.
    device.configuration.Set("Adverts/defaultRules", "3:0:100 4:1:100");
    Relaunch();
    EXPECT_EQ(StartUp().Judge(4)->type, 1);
}

TEST_F(Adverts, TheAdvertisingIdIsSentUntilItHasArrivedOnce) {
    struct Store : platform::Attribution {
        QString AdvertisingId() override { return id.isEmpty() ? throw std::runtime_error("no service") : id; }
        QString id;
    };
    const auto store = std::make_shared<Store>();
    device.attribution = store;
    // The lookup throws while the id is empty. That must neither stop the list from loading nor
    // send an empty id.
    EXPECT_TRUE(StartUp().HasList());
    EXPECT_TRUE(fake.Sent("InsertAdvertisingId").isEmpty());

    store->id = "ad-1";
    // Three starts give two sends: the first answer does not count as arrival, so the second start
    // sends again, and the answer to that one silences the third.
    for (const char* answer : {"91 A1 78", "91 C0", "91 C0"}) {
        fake.AnswerHex("InsertAdvertisingId", answer);
        Relaunch();
        StartUp();
    }
    EXPECT_THAT(fake.Sent("InsertAdvertisingId"), testing::ElementsAre("advertisingId=ad-1", "advertisingId=ad-1"));
}

TEST_F(Adverts, TheInterstitialFollowsTheKindOfGameAndTheHand) {
    auto& hook = Mount<AdInterstitialLoadManager>();
    const auto shows = [&](int ba, int kyoku, float draw) {
        dice->draws = {draw};
        return hook.AdStartJudgment(ba, kyoku);
    };
    game::ReproductionManager::SetMode(game::ReproductionManageType::Record);
    // In Record mode the very first hand shows nothing, even on the lowest draw. Later hands need
    // a draw strictly below 35.
    EXPECT_FALSE(shows(0, 1, 0));
    EXPECT_TRUE(shows(0, 2, 34.9f));
    EXPECT_FALSE(shows(0, 2, 35));
    EXPECT_TRUE(shows(1, 1, 0));
    game::MahjongManager::State().DailyGameMode = true;
    EXPECT_TRUE(shows(0, 1, 100));
    // The daily flag is still set here, yet a draw of 20 is refused, so Play mode takes precedence
    // over it. Its limit is strictly below 20, and the first hand is not exempt.
    game::ReproductionManager::SetMode(game::ReproductionManageType::Play);
    EXPECT_TRUE(shows(0, 1, 19.9f));
    EXPECT_FALSE(shows(0, 1, 20));
}

TEST_F(Adverts, TheOverlayStaysUntilTheInterstitialHasClosed) {
    StartUp();
    auto& hook = Mount<AdInterstitialLoadManager>();
    hook.LoadResultInterstitial();
    hook.ShowResultInterstitial();
    EXPECT_FALSE(hook.adloadingObject->IsActive()) << "it loads in a later frame";

    Step(2);
    // The earlier call came before the advert had loaded and left no overlay, so it is repeated.
    // The advert appears between 1.4 and 1.6 seconds later, and both it and the overlay are gone
    // by 2.6.
    hook.ShowResultInterstitial();
    RunFor(1.4);
    EXPECT_FALSE(Placeholders().fullScreen->IsActive());
    RunFor(0.2);
    EXPECT_TRUE(Placeholders().fullScreen->IsActive() && hook.adloadingObject->IsActive());
    RunFor(1);
    EXPECT_FALSE(Placeholders().fullScreen->IsActive() || hook.adloadingObject->IsActive());
}

TEST_F(Adverts, TheOverlayGivesUpOnASilentNetwork) {
    auto& network = UseManualNetwork();
    StartUp();
    auto& hook = Mount<AdInterstitialLoadManager>();
    hook.LoadResultInterstitial();
    network.Raise(AdEvent::Loaded);
    hook.ShowResultInterstitial();
    // The manual network's Show does nothing and no Closed event is raised, so only the time
    // limit, between 9.9 and 10.1 seconds, can remove the overlay.
    RunFor(9.9);
    EXPECT_TRUE(hook.adloadingObject->IsActive());
    RunFor(0.2);
    EXPECT_FALSE(hook.adloadingObject->IsActive());
}

TEST_F(Adverts, AViewOutlivesItsReceiversAndTheirFaults) {
    struct Receiver : AdEventBase {
        void OnAdLoaded() override {
            ++heard;
            throw std::runtime_error("fault");
        }
        int heard = 0;
    };
    auto& network = UseManualNetwork();
    auto& kept = scene::Kept<Receiver>();
    // The kept receiver is listed twice around one that goes away with its scene. Hearing the
    // event twice proves that neither its own exception nor the vanished receiver cuts the round
    // short.
    AdViews::Instance().interstitial.LoadAd({&kept, &Mount<Receiver>(), &kept});
    runtime->Load(scene::SceneName::Title);
    Step();
    network.Raise(AdEvent::Loaded);
    EXPECT_EQ(kept.heard, 2);
}

TEST_F(Adverts, AFinishedVideoRewardsOnceAndOneClosedEarlyNever) {
    LoadVideo();
    ShowVideo();
    RunFor(4);
    Placeholders().fullScreen->closeButton->Click();
    RunFor(10);
    EXPECT_EQ(rewards, 0);

    ShowVideo();
    // The second request, made while a video is already showing, must not earn a second reward.
    ShowVideo();
    RunFor(10);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(RewardedVideo::VideoReadey());
}

TEST_F(Adverts, AVideoThatFailsToShowMakesWayForTheNext) {
    auto& network = UseManualNetwork();
    LoadVideo();
    network.Raise(AdEvent::Loaded);
    ShowVideo();
    network.Raise(AdEvent::ShowFailed);
    Step(2);
    EXPECT_EQ(network.loads, 2);
    EXPECT_EQ(rewards, 0);

    network.Raise(AdEvent::Loaded);
    ShowVideo();
    // Stepping after each event lets the first reward be handled before its duplicate arrives, and
    // Closed then brings on the next load.
    for (const auto event : {AdEvent::Rewarded, AdEvent::Rewarded, AdEvent::Closed}) {
        network.Raise(event);
        Step(2);
    }
    network.Raise(AdEvent::Loaded);
    ShowVideo();
    Step(2);
    EXPECT_EQ(rewards, 1) << "a reward reported twice pays for no later video";
}

TEST_F(Adverts, ABannerWaitsForTheRulesAndIsThenLoadedOnlyOnce) {
    Banners& banners = Banners::Instance();
    // No rules exist yet, so the request has to be remembered and carried out once the list is
    // there.
    banners.LayOut(false);
    StartUp();
    Step(2);
    EXPECT_TRUE(Placeholders().topBanner->IsActive());

    banners.HideBoth();
    EXPECT_FALSE(Placeholders().topBanner->IsActive());
    // Laying out again brings back the hidden banner; the log count proves that no second load was
    // made.
    banners.LayOut(false);
    EXPECT_TRUE(Placeholders().topBanner->IsActive());
    EXPECT_EQ(device.log.count("Loading banner ad."), 1);
}
