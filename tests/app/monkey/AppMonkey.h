#pragma once

#include "app/monkey/Ledger.h"
#include "app/monkey/Moves.h"
#include "app/screens/GameScreen.h"
#include "support/app/AppTest.h"

/// How often each thing worth telling has happened.
using Reach = std::map<QString, int>;

/// One life of the app on a new device, in the hands of a user who presses anything and has the worst of luck. All of
/// it follows from the seed. docs/architecture.md says how to run it for longer.
class AppMonkey : public AppTest {
public:
    AppMonkey(int seed, Reach& reach);
    ~AppMonkey() override { Kill(); }

    /// Stops at the first failure.
    void Live(int steps);

private:
    /// What the monkey is after on the present screen. Chance alone would never finish a game.
    enum class Mood { Curious, Playing, Leaving };

    void TestBody() override {}
    void AfterFrame() override;
    void Note(const QString& deed);
    void Expect(const testing::AssertionResult& result);
    app::GameScreen* TableScreen() { return qobject_cast<app::GameScreen*>(app->Runtime().Screen()); }

    // Deeds.cpp
    void ChooseMood();
    void Act();
    void Play(table::Player& user);
    void Resume();
    void MakeAMove();
    int Appeal(const QString& move) const;

    // Mishaps.cpp
    void MeetMishap();
    void TurnDisplay();
    void Pause();
    void LetTimePass();
    void ChangeWeather();
    void CloseApp();
    void KillApp();
    void DamageSavedValues();
    QString SavedValuesPath() const { return device.device->dataPath + "/saved.json"; }

    // Checks.cpp
    void Check();
    void CheckTableOf(app::GameScreen& screen);
    void CheckSpinners();

    const int seed_;
    Reach& reach_;
    Dice dice_;
    const std::shared_ptr<FickleNetwork> network_ = std::make_shared<FickleNetwork>(dice_);
    /// Delivered, and to be read by the app in its next frame.
    std::vector<FickleNetwork::Exchange> unread_;
    Ledger ledger_;
    /// Lives differ in what may go wrong, so that some get far and the books of some are kept to the end.
    const bool damaging_ = seed_ % 2 == 1;
    /// All on one day, so that the free entries run out and tickets are spent.
    const bool timeless_ = seed_ % 4 == 2;
    const bool developer_ = seed_ % 8 == 7;

    int step_ = 0;
    QStringList latestDeeds_;
    std::map<QString, int> timesMade_;
    Mood mood_ = Mood::Curious;
    scene::SceneName screen_ = scene::SceneName::Main;
    int stepsOnScreen_ = 0;
    int stepsAtTable_ = 0;
    int looksAtSpinner_ = 0;

    /// What is known of the hand on the table.
    struct Watch {
        QPointer<QObject> screen = nullptr;
        std::size_t events = 0;
        int lastChange = 0;
        std::optional<int> pointTotal = {};
        bool handOver = false;
        bool gameOver = false;
    } watch_;
};
