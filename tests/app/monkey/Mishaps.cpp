// What befalls the app from outside.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/monkey/AppMonkey.h"
#include "client/user/User.h"
#include "platform/Files.h"

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

// Three draws in ten ignore the value's type. The other seven mangle a text as text and turn
// anything else into an odd integer.
QJsonValue Damaged(const QJsonValue& value, Dice& dice) {
    switch (dice.Below(10)) {
        case 0: return dice.OddText();
        case 1: return dice.OddReal();
        case 2: return QJsonArray{value};
        default: return value.isString() ? QJsonValue(dice.Mangle(value.toString())) : QJsonValue(dice.OddInt());
    }
}

}  // namespace

void AppMonkey::MeetMishap() {
    struct Mishap {
        const char* name;
        int rarity;
        void (AppMonkey::*befall)();
    };
    static constexpr Mishap kMishaps[] = {
        {"turns of the display", 100, &AppMonkey::TurnDisplay},
        {"changes of weather", 100, &AppMonkey::ChangeWeather},
        {"pauses", 300, &AppMonkey::Pause},
        {"leaps in time", 500, &AppMonkey::LetTimePass},
        {"quits", 600, &AppMonkey::CloseApp},
        {"kills", 1500, &AppMonkey::KillApp},
    };
    // The app's own wish to quit is granted here, and cleared first so that it closes the app only
    // once.
    if (std::exchange(device.virtualDevice->quitAsked, false)) CloseApp();
    // The end of a hand is short, and where a result is most easily lost.
    const bool delicate = TableScreen() && TableScreen()->mahjongManager->IsEnding();
    // Each mishap is drawn for separately, so several can strike in one step. A kill comes once in
    // 1500 steps, or once in 500 at the end of a hand; while the monkey is playing, only a fifth
    // of those go through.
    for (const auto& [name, rarity, befall] : kMishaps) {
        const bool spared = mood_ == Mood::Playing && befall == &AppMonkey::KillApp && !dice_.OneIn(5);
        if (spared || !dice_.OneIn(delicate ? rarity / 3 : rarity)) continue;
        Note(name);
        ++reach_[name];
        (this->*befall)();
    }
}

void AppMonkey::TurnDisplay() {
    device.display.Resize(device.display.Size().transposed());
}

void AppMonkey::ChangeWeather() {
    using enum FickleNetwork::Weather;
    // Fine stands here three times, so half of the changes bring good weather.
    constexpr FickleNetwork::Weather kClimate[] = {Fine, Fine, Fine, Slow, Down, Nonsense};
    network_->weather = dice_.Pick(kClimate);
}

void AppMonkey::Pause() {
    app->Runtime().SetPaused(true);
    Check();
    if (dice_.OneIn(3)) LetTimePass();
    // KillApp launches the app anew, so only the other branch has a pause to end.
    dice_.OneIn(6) ? KillApp() : app->Runtime().SetPaused(false);
}

void AppMonkey::LetTimePass() {
    if (timeless_) return;
    // One leap in eight sets the clock back by whole days. The others go forward, mostly by up to
    // 2 days and now and then by up to 40.
    if (dice_.OneIn(8)) return device.virtualClock->SetNow(platform::Now().addDays(-dice_.Below(40)));
    device.virtualClock->Advance(dice_.Between(0, dice_.OneIn(8) ? 40 : 2) * kSecondsPerDay);
}

void AppMonkey::CloseApp() {
    app->Runtime().Quit();
    // The books are audited after the app has dealt with quitting and before it is torn down.
    Check();
    KillApp();
}

void AppMonkey::KillApp() {
    // A kill at a frame's end: what the frames before wrote in the background has reached the disk.
    device.prefs.FinishWriting();
    Kill();
    network_->HangUp();
    // Replies that the dead app never read must not reach the ledger, which would book their
    // tickets for the new one.
    unread_.clear();
    // The file has to be damaged before the store is opened on it again in the next line.
    if (damaging_ && dice_.OneIn(2)) DamageSavedValues();
    device.prefs = platform::KeyValueStore(SavedValuesPath());
    if (client::DeletionMark::IsRequested()) ledger_.Reopen();
    Launch();
    // This step's mood was chosen for the screen that is gone, and Act is still to come.
    ChooseMood();
}

void AppMonkey::DamageSavedValues() {
    // A missing or unreadable file gives an empty object, which is then written back with nothing
    // in it to damage.
    QJsonObject values = QJsonDocument::fromJson(platform::ReadFile(SavedValuesPath()).value_or("")).object();
    const int rarity = 2 + dice_.Below(20);
    for (const QString& key : values.keys()) {
        // A long text has much to go wrong in it. Without its user id, the monkey would see no more of the events.
        const int rarityOfKey = key == client::User::GenerateIdKey    ? 100
                                : values[key].toString().size() > 100 ? 2
                                                                      : rarity;
        if (!dice_.OneIn(rarityOfKey)) continue;
        values[key] = Damaged(values[key], dice_);
        Note("damages " + key + ": " + values[key].toVariant().toString().left(200));
    }
    const QByteArray file = QJsonDocument(values).toJson();
    EXPECT_FALSE(platform::ReplaceFile(SavedValuesPath(), dice_.OneIn(20) ? dice_.Corrupt(file) : file));
    ++reach_["damaged files"];
    // The books can't foresee what the app makes of damaged values, so they start afresh.
    ledger_.Reopen();
}
