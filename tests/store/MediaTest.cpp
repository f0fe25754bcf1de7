/*
 * Checks the sounds and pictures of the app. The sound tests go through SoundManager and read back
 * from the virtual audio device what was played, stopped and set in volume. The others open the
 * bundled clips and sprites themselves, so a missing or badly cut asset fails here.
 */
#include <QFile>
#include <QtEndian>

#include "store/media/PlaySound.h"
#include "store/media/SpriteManager.h"
#include "support/scene/SceneTest.h"

namespace store {
namespace {

struct Sounds : SceneTest {
    platform::VirtualAudio& audio = *device.virtualAudio;
};

TEST_F(Sounds, TheMusicStartsOnceAndUnknownNamesDoNothing) {
    Mount<PlaySound>(Sound::Name::bgm).Stop();
    SoundManager::PlayBgm("bgm");
    SoundManager::PlayBgm("call");
    SoundManager::PlaySe("bgm");
    SoundManager::PlaySe("nothing");
    SoundManager::PlaySe(Sound::Name::win1);
    EXPECT_EQ(audio.played, (QHash<QString, int>{{"bgm", 1}, {"win1", 1}}));
    EXPECT_EQ(audio.stopped["bgm"], 1);
}

// The guard against repeats is kept per effect: the second draw is swallowed, putout2 at the same
// moment is not, and 0.05 seconds later draw sounds again.
TEST_F(Sounds, AnEffectAskedForAgainAtOnceSoundsOnceAndAMomentLaterStartsOver) {
    SoundManager::PlaySe(Sound::Name::draw);
    SoundManager::PlaySe(Sound::Name::draw);
    SoundManager::PlaySe(Sound::Name::putout2);
    RunFor(0.05);
    SoundManager::PlaySe(Sound::Name::draw);
    EXPECT_EQ(audio.order, QStringList({"draw", "putout2", "draw"}));
}

TEST_F(Sounds, SavedValuesApplyFromTheFirstSoundAndMutingKeepsTheVolume) {
    // The values must be stored before the first sound is asked for, since the test is about what
    // that sound finds.
    device.prefs.SetInt("SoundManager.Mute.SeKey", 1);
    device.prefs.SetFloat("SoundManager.Volume.SeKey", 0.5f);
    SoundManager::PlaySe(Sound::Name::call);
    EXPECT_EQ(audio.volumes["call"], 0);
    EXPECT_EQ(audio.volumes["bgm"], 1);

    SoundManager::Mute::SetSe(false);
    SoundManager::Mute::SetBgm(true);
    EXPECT_EQ(audio.volumes["call"], 0.5f);
    EXPECT_EQ(audio.volumes["bgm"], 0);
    EXPECT_EQ(device.prefs.GetInt("SoundManager.Mute.BgmKey"), 1);
}

TEST(SoundClips, EachLeavesHeadroomAndMeetsSilenceOrItsOwnStartWithoutAClick) {
    constexpr int kHeaderBytes = 44;
    for (const char* name : Sound::kClipNames) {
        QFile file(QString(":/assets/sounds/%1.wav").arg(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray wave = file.readAll();
        const auto sampleAt = [&](qsizetype byte) { return qFromLittleEndian<qint16>(wave.data() + byte); };
        int peak = 0;
        for (qsizetype i = kHeaderBytes; i + 1 < wave.size(); i += 2) peak = std::max(peak, std::abs(sampleAt(i)));
        EXPECT_GT(peak, 3000) << name;
        EXPECT_LT(peak, 16384) << name;

        const int last = sampleAt(wave.size() - 2);
        // The music is judged by its seam, where the end meets the start: with a peak of 10000 the
        // two samples may differ by 500. An effect has to begin and end within 2 of silence.
        if (name == Sound::ClipName(Sound::Name::bgm)) {
            EXPECT_NEAR(sampleAt(kHeaderBytes), last, peak / 20);
        } else {
            EXPECT_NEAR(sampleAt(kHeaderBytes), 0, 2) << name;
            EXPECT_NEAR(last, 0, 2) << name;
        }
    }
}

TEST(Sprites, EveryTileHasAPictureAndTextsAreFoundInAnyCase) {
    const auto& set = SpriteManager::HaiFront();
    QSet<QString> sprites{set.Back};
    for (int type = -1; type <= 5; ++type) {
        for (int number = 0; number <= 10; ++number) sprites << set.Face(type, number) << set.Face(type, number, true);
    }
    // Combinations that are no tile leave an empty name, which is not a picture. The set folds
    // repeated names, so 38 means the back and 37 different faces.
    sprites.remove({});
    EXPECT_EQ(sprites.size(), 38);
    // QFile wants resource paths that start with ":/", so the three characters before the colon
    // are cut off.
    for (const QString& sprite : sprites) EXPECT_TRUE(QFile::exists(sprite.mid(3))) << qPrintable(sprite);

    EXPECT_TRUE(SpriteManager::GetText("TENPAI").endsWith("テンパイ"));
    EXPECT_TRUE(SpriteManager::GetText("").isEmpty());
}

}  // namespace
}  // namespace store
