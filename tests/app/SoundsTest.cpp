/*
 * Plays hands and walks through menus on a virtual device, then compares the names of the clips it
 * recorded with the expected ones. An index into the device's plays cuts them into windows: a look
 * returns what has sounded since the last look and moves the index on. Where earlier clips would
 * get in the way, a look is taken and thrown away before the action under test.
 */
#include "round/table/MahjongManager.h"
#include "shell/settings/SettingManager.h"
#include "shell/title/TitleManager.h"
#include "store/saved/SettingManager.h"
#include "support/app/AppTest.h"
#include "support/app/AtTheTable.h"
#include "support/app/SuspendedGame.h"
#include "support/app/TableStories.h"

namespace {

using scene::SceneName;

class Sounds : public AtTheTable<AppTest> {
protected:
    /// The clips played since the last look, leaving out the taps and the music.
    QStringList Heard() {
        QStringList heard = device.virtualAudio->Since(seen_);
        // Moved on only after the slice is taken, because the slice starts at the old value.
        seen_ = device.virtualAudio->playCount;
        heard.removeAll("button");
        heard.removeAll("bgm");
        return heard;
    }

    // Returns once the hand is ending or the replay reports a fault, so a broken script shows up
    // as a wrong clip list and not as a time-out. The extra second lets the last clips sound.
    void Replay(const game::HandScript& script) {
        Heard();
        stories::StageReplay(script);
        Open(SceneName::Game);
        ASSERT_TRUE(RunUntil([&] { return Table().IsEnding() || !Table().ReplayFault().isEmpty(); }));
        RunFor(1);
    }

private:
    qsizetype seen_ = 0;
};

// One hand of each sort: the user discards with one sound and the others with another.
TEST_F(Sounds, EachMomentOfAReplayedHandPlaysItsClip) {
    const struct {
        const char* hand;
        const game::HandScript& script;
        const char* clips;
    } cases[] = {
        {"ron", stories::kRon, "start set1 draw decide3 draw putout2 win1"},
        {"chi", stories::kChi,
         "start set1 draw decide3 draw putout2 draw putout2 draw putout2 call decide3 "
         "draw putout2 draw putout2 draw putout2 draw"},
        {"riichi", stories::kRiichi, "start set1 draw reach3 draw putout2 draw putout2 draw putout2 draw win1"},
    };
    Launch();
    for (const auto& [hand, script, clips] : cases) {
        SCOPED_TRACE(hand);
        Replay(script);
        const QStringList expected = QString(clips).split(' ');
        // Only as many clips as are listed get compared; whatever sounds after them is ignored.
        EXPECT_EQ(Heard().mid(0, expected.size()), expected);
    }
}

TEST_F(Sounds, AReplayAtSpeedKeepsOnlyTheSoundsOfItsEvents) {
    Launch();
    // With no interval the draws and discards of the same hand, heard in the test above, must fall
    // silent.
    store::SettingManager::SetTimeInterval(0);
    Replay(stories::kChi);
    EXPECT_EQ(Heard(), QStringList({"start", "set1", "call"}));
}

TEST_F(Sounds, AResumedHandCatchesUpInSilenceAndThenSoundsAgain) {
    SaveSuspendedGame();
    Launch();
    Find<shell::TitleManager>().playButton->Click();
    FinishSceneChange();
    Heard();
    Find<shell::TitleManager>().resumeOffer->resumeButton->Click();
    FinishSceneChange();
    // The hand goes on live from its first draw after the suspension.
    ASSERT_TRUE(RunUntil(game::ReproductionManager::IsRecord));
    // A single draw is expected, so the moves replayed up to the suspension have left no clip.
    EXPECT_EQ(Heard(), QStringList({"start", "set1", "draw"}));
}

TEST_F(Sounds, TheTitleGreetsOnceAndAGameStartsWithTheSeatDrawsDice) {
    Launch();
    EXPECT_EQ(Heard(), QStringList{"title2"});
    Open(SceneName::Setting);
    Open(SceneName::Title);
    EXPECT_EQ(Heard(), QStringList{});

    Find<shell::TitleManager>().playButton->Click();
    FinishSceneChange();
    ASSERT_EQ(ActiveScene(), SceneName::Game);
    ASSERT_TRUE(RunUntil([&] { return device.virtualAudio->played["draw"] > 0; }));
    EXPECT_EQ(Heard(), QStringList({"dice2", "start", "set1", "draw"}));
}

TEST_F(Sounds, TheEffectsSwitchPlaysASampleAndAClosingDialogSoundsSoftly) {
    Launch();
    Open(SceneName::Setting);
    auto& settings = Find<shell::SettingManager>();
    Heard();
    // Two clicks flip the switch and flip it back; the pair may play one sample only.
    settings.soundSE->Click();
    settings.soundSE->Click();
    EXPECT_EQ(device.virtualAudio->volumes["set_sample"], 1);
    EXPECT_EQ(Heard(), QStringList{"set_sample"});

    settings.resetButton->Click();
    settings.resetDialog->closeButton->Click();
    EXPECT_TRUE(settings.resetDialog->closeButton->OwnSound());
    RunFor(0.1);
    settings.NodeOf(store::SettingType::DefaultHavePoint).button->Click();
    app->Runtime().nextInput.back = true;
    Step();
    RunFor(0.1);
    settings.resetButton->Click();
    app->Runtime().nextInput.back = true;
    Step();
    // One clip for each way of closing: the close button, back over a setting's dialog, and back
    // over the reset dialog. Back must not leave the scene as well.
    EXPECT_EQ(Heard(), QStringList({"close3", "close3", "close3"}));
    EXPECT_EQ(ActiveScene(), SceneName::Setting);
}

}  // namespace
