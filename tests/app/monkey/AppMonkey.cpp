#include "app/monkey/AppMonkey.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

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

namespace {

/// Names the file where a life that runs apart writes how far it got, one `count what` a line.
constexpr const char* kReachVariable = "MONKEY_REACH";

/// Lives a life in a process of its own, so that none pays for the books that the sanitizers keep on the lives before
/// it, and adds what it reached. The process tells what it does, and why it fails, itself.
testing::AssertionResult LiveApart(int seed, int steps, Reach& reach) {
    const QTemporaryDir folder;
    const QString books = folder.filePath("reach");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_OUTPUT"}) environment.remove(name);
    environment.insert("MONKEY_SEED", QString::number(seed));
    environment.insert("MONKEY_STEPS", QString::number(steps));
    environment.insert(kReachVariable, books);
    QProcess life;
    life.setProcessChannelMode(QProcess::ForwardedChannels);
    life.setProcessEnvironment(environment);
    life.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Abuse.BreaksNothingAndLosesNothing"});
    if (!life.waitForFinished(-1)) return testing::AssertionFailure() << life.errorString().toStdString();
    QFile file(books);
    if (life.exitStatus() != QProcess::NormalExit || life.exitCode() != 0 || !file.open(QIODevice::ReadOnly)) {
        const bool crashed = life.exitStatus() == QProcess::CrashExit;
        return testing::AssertionFailure() << "The life of MONKEY_SEED=" << seed << " MONKEY_STEPS=" << steps
                                           << (crashed ? " crashed" : " failed") << ", as it says above.";
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (const qsizetype space = line.indexOf(' '); space > 0)
            reach[QString::fromUtf8(line.mid(space + 1))] += line.left(space).toInt();
    }
    return testing::AssertionSuccess();
}

/// Writes what a life that runs apart reached where the process that started it will read it.
void WriteReach(const Reach& reach, const QString& books) {
    QFile file(books);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << books.toStdString();
    for (const auto& [what, count] : reach) file.write(QString("%1 %2\n").arg(count).arg(what).toUtf8());
}

}  // namespace

// A run of one life lives it here; a longer one lives each in a process of its own.
TEST(Abuse, BreaksNothingAndLosesNothing) {
    Reach reach;
    const int seed = NumberFromEnvironment("MONKEY_SEED", 1);
    const int steps = NumberFromEnvironment("MONKEY_STEPS", 2 * kStepsPerLife);
    if (steps > kStepsPerLife) {
        for (int life = seed, left = steps; left > 0; ++life, left -= kStepsPerLife)
            ASSERT_TRUE(LiveApart(life, std::min(left, kStepsPerLife), reach));
    } else {
        // Said beforehand, since a crash says nothing. MONKEY_TRACE=1 then tells every step up to it.
        std::cout << "MONKEY_SEED=" << seed << " MONKEY_STEPS=" << steps << std::endl;
        AppMonkey(seed, reach).Live(steps);
        if (const QString books = qEnvironmentVariable(kReachVariable); !books.isEmpty())
            return WriteReach(reach, books);
    }
    const auto isMove = [](const auto& entry) { return entry.first.contains('.'); };
    if (!qEnvironmentVariableIsSet("MONKEY_TRACE"))
        reach["different moves"] = static_cast<int>(std::erase_if(reach, isMove));
    for (const auto& [what, count] : reach) std::cout << std::setw(8) << count << ' ' << what.toStdString() << '\n';
}
