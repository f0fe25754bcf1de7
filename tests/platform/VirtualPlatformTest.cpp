#include <gmock/gmock.h>

#include "platform/Log.h"
#include "platform/virtual/VirtualPlatform.h"
#include "support/Printers.h"

namespace {

using namespace platform;

// A monkey or a batch of self-played games plays sounds and logs lines by the hundred thousand: what the device
// remembers of them stays small, and the latest of them are there for a test to read.
TEST(VirtualDevice, ALongRunKeepsABoundedRecordOfItsSoundsAndItsLog) {
    VirtualPlatform device;
    VirtualAudio& audio = *device.virtualAudio;
    constexpr int kPlays = 100'000;
    for (int n = 0; n < kPlays; ++n) {
        audio.Play(QString::number(n), false);
        Log(QString::number(n));
    }

    EXPECT_EQ(audio.playCount, kPlays);
    EXPECT_EQ(audio.played.size(), kPlays);  // one count a name: a game's few clips
    EXPECT_GE(audio.order.size(), 2000);
    EXPECT_LE(audio.order.size(), 4000);
    EXPECT_EQ(audio.order.back(), "99999");
    EXPECT_EQ(audio.order.front(), QString::number(kPlays - audio.order.size()));
    EXPECT_LE(device.log.size(), 4000);
    EXPECT_TRUE(device.log.back().endsWith("99999")) << device.log.back().toStdString();
}

TEST(VirtualDevice, TellsTheSoundsPlayedSinceACount) {
    VirtualAudio audio;
    EXPECT_EQ(audio.Since(0), QStringList());
    audio.Play("draw", false);
    const qsizetype seen = audio.playCount;
    audio.Play("putout", false);
    audio.Play("draw", true);
    EXPECT_EQ(audio.Since(seen), QStringList({"putout", "draw"}));
    EXPECT_EQ(audio.Since(audio.playCount), QStringList());

    // Past the record's length, those forgotten are left out and the latest are all there.
    for (int n = 0; n < 10'000; ++n) audio.Play(QString::number(n), false);
    const QStringList since = audio.Since(seen);
    EXPECT_EQ(since, audio.order);
    EXPECT_EQ(audio.Since(audio.playCount - 2), QStringList({"9998", "9999"}));
}

}  // namespace
