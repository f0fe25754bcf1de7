#include "app/monkey/AppMonkey.h"

#include "store/saved/SettingManager.h"

namespace {

constexpr int kStepsPerLife = 10'000;
constexpr int kDeedsTold = 25;

}  // namespace

AppMonkey::AppMonkey(int seed, Reach& reach) : seed_(seed), reach_(reach), dice_(~seed) {
    device.random = std::make_shared<platform::Random>(seed);
    device.http = network_;
    network_->onSend = [this](const platform::HttpRequest& request) { ledger_.See(request); };
    device.configuration.Set("Developer/enabled", developer_ ? "true" : "false");
    // On disk, so that a kill loses whatever has not been written.
    device.prefs = platform::KeyValueStore(SavedValuesPath());
}

void AppMonkey::Live(int steps) {
    Launch();
    store::SettingManager::SetKey(rules::SettingType::BattleType, 1);
    for (step_ = 1; step_ <= steps && !HasFailure(); ++step_) {
        ChooseMood();
        MeetMishap();
        Act();
        Check();
        // Now and then two taps fall between the same two frames. Most frames are long, to get on with the game.
        if (dice_.OneIn(10)) continue;
        for (int frames = mood_ == Mood::Playing ? 1 + dice_.Below(6) : 1; frames > 0; --frames) {
            if (!dice_.OneIn(4)) device.virtualClock->Advance(dice_.Between(0, 0.3));
            Step();
        }
    }
}

void AppMonkey::AfterFrame() {
    for (const FickleNetwork::Exchange& exchange : unread_) {
        Note("reads " + exchange.Function() + (exchange.garbled ? ' ' + exchange.response->body.left(60).toHex() : ""));
        ledger_.Hear(exchange);
    }
    unread_ = network_->Deliver();
    Check();
    if (scene::Time().frame % 16 == 0) CheckSpinners();
}

void AppMonkey::Note(const QString& deed) {
    static const bool tracing = qEnvironmentVariableIsSet("MONKEY_TRACE");
    latestDeeds_ << QString("%1 %2: %3").arg(step_).arg(NameOf(screen_), deed);
    if (tracing) std::cout << latestDeeds_.back().toStdString() << std::endl;
    if (latestDeeds_.size() > kDeedsTold) latestDeeds_.removeFirst();
}

void AppMonkey::Expect(const testing::AssertionResult& result) {
    if (result || HasFailure()) return;
    ADD_FAILURE() << result.message() << "\nwith MONKEY_SEED=" << seed_ << " MONKEY_STEPS=" << step_ << ", after\n"
                  << latestDeeds_.join('\n').toStdString();
}

TEST(Abuse, BreaksNothingAndLosesNothing) {
    Reach reach;
    int seed = NumberFromEnvironment("MONKEY_SEED", 1);
    for (int left = NumberFromEnvironment("MONKEY_STEPS", 2 * kStepsPerLife); left > 0 && !HasFailure(); ++seed) {
        const int steps = std::min(left, kStepsPerLife);
        // Said beforehand, since a crash says nothing. MONKEY_TRACE=1 then tells every step up to it.
        std::cout << "MONKEY_SEED=" << seed << " MONKEY_STEPS=" << steps << std::endl;
        AppMonkey(seed, reach).Live(steps);
        left -= steps;
    }
    const auto isMove = [](const auto& entry) { return entry.first.contains('.'); };
    if (!qEnvironmentVariableIsSet("MONKEY_TRACE"))
        reach["different moves"] = static_cast<int>(std::erase_if(reach, isMove));
    for (const auto& [what, count] : reach) std::cout << std::setw(8) << count << ' ' << what.toStdString() << '\n';
}
