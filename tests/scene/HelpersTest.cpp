/*
 * Exercises the small scene helpers: version comparison, markup conversion, integer points, timed
 * effects and buttons, cloning, destruction, templates and parent switching. The first three are
 * plain functions or values tested without a scene. The others derive from a fixture that hangs
 * objects under the current screen and advances time with Step and RunFor, and they check the
 * state just before and just after a deadline. The intervals therefore bracket the expected moment
 * and do not hit it exactly.
 */
#include <QTemporaryFile>

#include "scene/helpers/AnimationEffect.h"
#include "scene/helpers/ApplicationExtensions.h"
#include "scene/helpers/ChengeParentFromTargetObjeActove.h"
#include "scene/helpers/DelayedActiveButton.h"
#include "scene/helpers/Markup.h"
#include "scene/helpers/Point.h"
#include "scene/helpers/SceneObjectExtensions.h"
#include "scene/helpers/TransformExtensions.h"
#include "support/scene/SceneTest.h"

namespace scene {
namespace {

struct Helpers : SceneTest {
    Object& root = *runtime->Screen();
};

// Parts compare as numbers, so 10 beats 9, and with equal parts the longer version wins. An
// unreadable part gives -2, but only if the comparison gets that far: "2.a" against "1.0" is
// settled by 2 > 1.
TEST(CompareVersion, OrdersByNumbersThenByLength) {
    const struct {
        const char *target, *compare;
        int order;
    } cases[] = {
        {"1.2.10", "1.2.9", 1}, {"1.2", "1.2.0", -1}, {"1.0", "1", 1},    {"1.0.0", "1.0.0", 0}, {"", "", 0},
        {"", "1", -1},          {"1", "", 1},         {"1.a", "1.0", -2}, {"1.0", "1.", -2},     {"2.a", "1.0", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(ApplicationExtensions::CompareVersion(c.target, c.compare), c.order) << c.target << " " << c.compare;
}

TEST(Markup, MovesTheAlphaFirstAndShowsOtherTagsAsWritten) {
    // The input has its alpha last (RRGGBBAA) while Qt reads it first, so FF000080 becomes
    // 80FF0000. A colour of six digits stays as it is, and an unsupported tag is escaped so that
    // it shows as text.
    EXPECT_EQ(ToStyledText("<color=#FF000080>a</color>\n<b><color=#00ff00>b</color></b><img src=x>"),
              R"(<font color="#80FF0000">a</font><br><b><font color="#00ff00">b</font></b>&lt;img src=x&gt;)");
}

TEST(Point, CutsFractionsTowardZero) {
    Point point;
    point.Set(QVector2D(1.9f, -2.9f));
    // Rounding down would give -3 for the second value.
    EXPECT_EQ(point.ToString(), "(1, -2)");
}

TEST_F(Helpers, AnEffectEndsOnceInGameTimeAndMayStartTheNext) {
    auto* effect = root.Add<AnimationEffect>(1.0);
    int ends = 0;
    SetTimeScale(2);
    // At double speed one second of effect lasts half a real second, so the two chained runs end
    // after about one second: not by 0.9, but by 1.1. The effect must have let go of its first
    // callback before calling it, since that callback sets the next.
    effect->EffectStart([&] { effect->EffectStart([&] { ++ends; }); });
    RunFor(0.9);
    EXPECT_EQ(ends, 0);
    RunFor(0.2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(effect->IsActive());

    // Switching the effect on by itself runs it without a callback: the count stays at 1, so an
    // old callback is not kept.
    effect->duration = 0;
    effect->SetActive(true);
    Step();
    EXPECT_FALSE(effect->IsActive());
    EXPECT_EQ(ends, 1);
}

TEST_F(Helpers, ADelayedButtonStartsOverEachTimeItAppears) {
    auto* delayed = root.Add<DelayedActiveButton>();
    RunFor(1.5);
    delayed->SetActive(false);
    RunFor(1);
    delayed->SetActive(true);
    // The 1.5 seconds from before the switch-off do not count. The default delay runs out between
    // 1.9 and 2.1 seconds after the button reappears.
    RunFor(1.9);
    EXPECT_FALSE(delayed->button->Interactable());
    RunFor(0.2);
    EXPECT_TRUE(delayed->button->Interactable());
    EXPECT_TRUE(root.Add<DelayedActiveButton>(0.0)->button->Interactable());
}

TEST_F(Helpers, ACloneKeepsItsLocalPlaceUnderAnotherParent) {
    auto* source = root.Add<Spatial>();
    auto* shelf = root.Add<Spatial>();
    TransformExtensions::SetLocalPosition(*source, 1, 2, 3);
    TransformExtensions::AddLocalPositionX(*source, 4);
    TransformExtensions::SetPositionY(*shelf, 10);

    Spatial* copy = SceneObjectExtensions::Clone(source, false, shelf);
    // The local place is (1 + 4, 2, 3), and the shelf adds 10 to y. The false passed to Clone is
    // what leaves the copy inactive.
    EXPECT_EQ(copy->Position(), QVector3D(5, 12, 3));
    EXPECT_FALSE(copy->IsActive());

    SceneObjectExtensions::Destroy(copy);
    EXPECT_TRUE(shelf->Children().empty());
}

TEST_F(Helpers, ADelayedDestructionDetachesAtOnceAndEndsLater) {
    auto* shelf = root.Add<Object>();
    auto* doomed = shelf->Add<Object>();
    SceneObjectExtensions::Destroy(doomed, 2);
    // The parent lets go at once and the object stops being live, yet it counts as destroyed only
    // when the two seconds are over.
    EXPECT_TRUE(shelf->Children().empty());
    EXPECT_FALSE(doomed->IsLive());
    RunFor(1.9);
    EXPECT_FALSE(doomed->IsDestroyed());
    RunFor(0.2);
    EXPECT_TRUE(doomed->IsDestroyed());
}

TEST_F(Helpers, ATemplateGivesWhatItNamesAndDefaultsForTheRest) {
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // The file is still empty, and an unreadable template yields no object.
    EXPECT_FALSE(SceneObjectExtensions::CreateFromResources(file.fileName()));
    file.write(R"({"name": "tile", "position": [1, 2, 3]})");
    // Closing writes out the buffered text so that the loader can read it; the file itself stays
    // until the QTemporaryFile is destroyed.
    file.close();

    const auto made = SceneObjectExtensions::CreateFromResources(file.fileName());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->objectName(), "tile");
    EXPECT_EQ(made->LocalPosition(), QVector3D(1, 2, 3));
    EXPECT_EQ(made->LocalScale(), QVector3D(1, 1, 1));
}

TEST_F(Helpers, ATargetFollowsTheSwitchBetweenItsParents) {
    auto* mover = root.Add<ChengeParentFromTargetObjeActove>();
    mover->target = root.Add<Spatial>();
    mover->activeParent = root.Add<Object>();
    // The fields are set after Add, so it takes a switch off and on to act on them. No parent for
    // the inactive state is given, and the target stays under the root.
    mover->SetActive(false);
    EXPECT_EQ(mover->target->Parent(), &root);
    mover->SetActive(true);
    EXPECT_EQ(mover->target->Parent(), mover->activeParent);
}

}  // namespace
}  // namespace scene
