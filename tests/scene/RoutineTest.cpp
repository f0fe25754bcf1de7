/*
 * Measures how long coroutine waits last and what ends a routine. The fixture starts routines on a
 * mounted host, steps the runtime frame by frame and watches either the handle or a shared
 * counter. A step stands for a sixtieth of a real second, so durations can be stated as exact
 * frame counts.
 */
#include "support/scene/SceneTest.h"

namespace {

using scene::Object;
using scene::Routine;

class Routines : public SceneTest {
protected:
    /// How many frames a wait lasts.
    int FramesOf(scene::Wait wait) {
        const scene::RoutineHandle handle = host.StartRoutine(Await(std::move(wait)));
        int frames = 0;
        // The limit keeps a wait that does not end from hanging the test. A wait that is over at
        // once gives 0.
        for (; handle.IsRunning() && frames < 1000; ++frames) Step();
        return frames;
    }

    // Taken by value, so the coroutine owns the wait while it is suspended.
    static Routine Await(scene::Wait wait) { co_await wait; }

    Routine Count() {
        for (;;) {
            // Counts before the first wait, so starting the routine already adds one.
            ++count;
            co_await scene::NextFrame();
        }
    }

    Routine DestroyHost() {
        co_await scene::NextFrame();
        host.Destroy();
        // Still runs after the host is destroyed, since the routine is not cut off between two
        // waits.
        ++count;
    }

    Routine CountAfter(Routine first) {
        co_await first;
        co_await Count();
    }

    Routine CountAfter(scene::RoutineHandle other) {
        co_await other;
        ++count;
    }

    Object& host = Mount<Object>();
    int count = 0;
};

TEST_F(Routines, WaitsLastAsLongAsTheySay) {
    scene::SetTimeScale(2);
    EXPECT_EQ(FramesOf(scene::NextFrame()), 1);
    EXPECT_EQ(FramesOf(scene::Seconds(0)), 1);
    // At double speed one second of game time passes in 30 frames, while real time takes 60.
    // Seconds(0) still costs a frame, but Until tests its condition at once and may cost none.
    EXPECT_EQ(FramesOf(scene::Seconds(1)), 30);
    EXPECT_EQ(FramesOf(scene::RealSeconds(1)), 60);
    EXPECT_EQ(FramesOf(scene::EndOfFrame()), 1);
    EXPECT_EQ(FramesOf(scene::Until([] { return true; })), 0);
    EXPECT_EQ(FramesOf(scene::Until([end = scene::Time().frame + 7] { return scene::Time().frame == end; })), 7);
}

TEST_F(Routines, SwitchingTheHostOffEndsThemForGood) {
    host.StartRoutine(Count());
    Step(2);
    // One count at the start and one in each of the two steps.
    EXPECT_EQ(count, 3);

    host.SetActive(false);
    EXPECT_FALSE(host.StartRoutine(Count()).IsRunning());
    host.SetActive(true);
    Step(2);
    EXPECT_EQ(count, 3);
}

TEST_F(Routines, OneThatDestroysItsHostRunsToItsEndButNotItsCaller) {
    host.StartRoutine(CountAfter(DestroyHost()));
    Step(3);
    // The 1 comes from DestroyHost. Had the caller resumed, Count would have added more.
    EXPECT_EQ(count, 1);
}

TEST_F(Routines, OneCanWaitForAnotherOnAnotherHost) {
    const scene::RoutineHandle other = Mount<Object>().StartRoutine(Await(scene::Seconds(0.5)));
    host.StartRoutine(CountAfter(other));
    // Half a second is 30 frames. The waiting routine must go on in the same frame in which the
    // other ends.
    Step(29);
    EXPECT_EQ(count, 0);
    Step();
    EXPECT_EQ(count, 1);
}

TEST_F(Routines, AStallDoesNotSkipGameTime) {
    const scene::RoutineHandle handle = host.StartRoutine(Await(scene::Seconds(1)));
    // Real time jumps by 100 seconds, but a single frame passes on only a limited amount of game
    // time, so the one-second wait is still running.
    device.virtualClock->Advance(100);
    Step();
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_GT(scene::Time().realNow, 100);
}

}  // namespace
