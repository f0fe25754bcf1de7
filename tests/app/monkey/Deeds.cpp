// What the monkey does with its hands.

#include "app/monkey/AppMonkey.h"
#include "shell/title/TitleManager.h"
#include "store/saved/SaveData.h"
#include "support/app/monkey/Discards.h"

namespace {

using game::MahjongManager;
using scene::SceneName;

constexpr int kStepsOfCuriosity = 300;

/// How a move's appeal differs from the usual 10. The first row that matches its name counts.
struct Taste {
    const char* name;
    int curious;
    int playing;
};
// clang-format off
constexpr Taste kTastes[] = {
    // These end the run or throw something away, and are live even while their dialogs are shut.
    {"quitButton", 1, 0}, {"exitDialog", 2, 0}, {"deleteButton", 2, 0}, {"discardButton", 4, 0},
    // The ways into a game.
    {"resumeButton", 60, 0}, {"Tile/open", 30, 0}, {"manager/playButton", 30, 0},
    // The ways out of one.
    {"/menu/", 10, 0}, {"leaveButton", 5, 0}, {"skipButton", 10, 0}, {"nextTutorialButton", 3, 0},
    {"tutorialManager/playButton", 2, 0}, {"titleButton", 3, 0}, {"listButton", 3, 0},
    // These write large files, by the real clock.
    {"generators/", 0, 0},
    // The ways on in one.
    {"nextButton", 10, 60}, {"playerNakiButtons", 10, 60},
    // There are many of these, and on the way to a screen's depths its back button comes too soon.
    {".OnPointer", 2, 2}, {".PlaceOver", 1, 1}, {"backButton", 3, 3},
};
// clang-format on

bool HasSuspendedGame() {
    return !store::SaveData::RestartHalfwayData().isEmpty();
}

}  // namespace

void AppMonkey::ChooseMood() {
    const bool atTable = ActiveScene() == SceneName::Game;
    stepsAtTable_ += atTable;
    if (std::exchange(screen_, ActiveScene()) != screen_) {
        ++reach_["visits to " + NameOf(screen_)];
        stepsOnScreen_ = 0;
        const bool isShort = MahjongManager::IsReplay() || MahjongManager::State().DailyGameMode;
        const bool hasTime =
            stepsAtTable_ < step_ * 0.6 && (MahjongManager::State().GetsureiKaiMode || (!isShort && dice_.OneIn(2)));
        const bool resumes = mood_ == Mood::Playing && MahjongManager::State().RestartHalfwayMode;
        if (atTable) mood_ = resumes || hasTime || (isShort && dice_.OneIn(5)) ? Mood::Playing : Mood::Curious;
        // A player whose app was closed is still one on the title, as long as the game waits.
        if (!atTable && (mood_ != Mood::Playing || !HasSuspendedGame())) mood_ = Mood::Curious;
    }
    if (mood_ == Mood::Playing &&
        (atTable ? TableScreen()->mahjongManager->shukyoku && dice_.OneIn(20) : !HasSuspendedGame())) {
        mood_ = Mood::Curious;
        stepsOnScreen_ = 0;
    }
    if (++stepsOnScreen_ > kStepsOfCuriosity && (mood_ == Mood::Curious || !atTable)) mood_ = Mood::Leaving;
}

void AppMonkey::Act() {
    scene::FrameInput& input = app->Runtime().nextInput;
    app::GameScreen* screen = TableScreen();
    if (mood_ == Mood::Playing && screen && dice_.OneIn(2)) return Play(*screen->User());
    if (mood_ == Mood::Playing && !screen && ActiveScene() == SceneName::Title) return Resume();

    if (dice_.OneIn(mood_ == Mood::Leaving ? 4 : 40)) {
        Note("back key");
        input.back = true;
    } else if (dice_.OneIn(10)) {
        Note("taps nothing");
        input.pointerDown = input.pointerUp = true;
    } else {
        MakeAMove();
    }
}

void AppMonkey::Play(table::Player& user) {
    using enum rules::NakiType;
    for (const rules::NakiType answer : {TsumoAgari, Ron, Reach, NakiPass}) {
        if (!user.nakiButton->Of(answer).TakesInput()) continue;
        Note("answers an offer");
        return user.nakiButton->Of(answer).Click();
    }
    if (!user.AskedToDiscard()) return;
    // A tutorial takes only the tile that it has in mind.
    tiles::Hai2D* tile = MahjongManager::State().TutorialMode ? dice_.Pick(user.ShownTiles()) : SoundDiscard(user);
    Note("discards");
    for (int taps = 0; tile && taps < 2; ++taps) tile->haiTouch->Tap();
}

void AppMonkey::Resume() {
    Note("resumes");
    auto& title = Find<shell::TitleManager>();
    (title.resumeOffer->restartHalfwayDialog->IsActive() ? title.resumeOffer->resumeButton : title.playButton)->Click();
}

void AppMonkey::MakeAMove() {
    Moves moves;
    if (app->Runtime().IsLoadPending()) return;
    CollectMoves(*app->Runtime().Screen(), moves);
    CollectMoves(app->Runtime().KeptRoot(), moves);

    // Each takes the place of the choice so far with the chance of its share.
    const Moves::value_type* chosen = nullptr;
    int total = 0;
    for (const auto& entry : moves) {
        const int appeal = Appeal(entry.first);
        if (appeal > 0 && dice_.Below(total += appeal) < appeal) chosen = &entry;
    }
    if (!chosen) return;
    Note(chosen->first);
    ++reach_[NameOf(screen_) + chosen->first];
    ++timesMade_[chosen->first];
    dice_.Pick(chosen->second).Make(dice_);
}

int AppMonkey::Appeal(const QString& move) const {
    for (const auto& [name, curious, playing] : kTastes) {
        if (move.contains(QLatin1String(name))) return mood_ == Mood::Playing ? playing : curious;
    }
    return timesMade_.contains(move) ? 10 : 50;
}
