/*
 * Plays at random in the real window, scene after scene, looking for failures and dead ends. A
 * step picks an action by dice, aims it at something a user could reach, then lets some or no time
 * pass. When the planned steps are used up, it carries on until it happens to reach the title. The
 * dice and the game's own randomness both come from one seed, which the failure trace prints so
 * that a run can be repeated.
 */
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>

#include "app/screens/GameScreen.h"
#include "support/app/monkey/Dice.h"
#include "support/app/monkey/Discards.h"
#include "tour/driver/Tour.h"

namespace {

using scene::SceneName;

/// Whatever takes the mouse, lowest first.
void CollectControls(QQuickItem& item, std::vector<QQuickItem*>& controls) {
    // Hidden and disabled items drop out with all their children.
    if (!item.isVisible() || !item.isEnabled()) return;
    // Plain text is left out even where it accepts the mouse.
    if (item.acceptedMouseButtons() && !item.inherits("QQuickText")) controls.push_back(&item);
    QList<QQuickItem*> children = item.childItems();
    // Siblings go by z and otherwise keep their order, so an item later in the list lies above an
    // earlier one.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children) CollectControls(*child, controls);
}

/// Clicks, drags and types in the real window. It knows nothing but what is visible there, so it is the one to notice
/// a dialog that can't be closed.
class WindowMonkey : public Tour {
protected:
    void Act() {
        // Clears the request while reading it, so that one quit causes one restart.
        if (std::exchange(device.virtualDevice->quitAsked, false)) Restart();
        const int choice = dice_.Below(50);
        if (choice < 1) {
            Turn();
        } else if (choice < 4) {
            PressBack();
        } else if (choice < 7) {
            TapAt(AnyPlace());
        } else if (choice < 10) {
            // Of the values 0 to 49, one turns the device, three go back, three tap anywhere and
            // three drag. The top nineteen discard when a discard is due; what remains taps a
            // control.
            Drag(AnyControl());
        } else if (choice > 30 && WaitsForDiscard()) {
            Discard();
        } else {
            TapAt(AnyControl());
            if (Surface().focusObject()->inherits("QQuickTextInput")) TypeAnything();
        }
        // Half the time there is no pause, so the next action can fall in the middle of an
        // animation.
        RunFor(dice_.OneIn(2) ? 0 : dice_.Between(0, 1.5));
    }

    const int seed_ = NumberFromEnvironment("MONKEY_SEED", 1);
    // Doubling keeps the orientations on separate dice: seed 1 gives 2 or 3, seed 2 gives 4 or 5.
    // seed_ must be declared first, as it is read here.
    Dice dice_{static_cast<std::uint32_t>(2 * seed_ + (GetParam() == Qt::PortraitOrientation))};

private:
    QPoint AnyPlace() { return {dice_.Below(Surface().width()), dice_.Below(Surface().height())}; }

    /// The middle of a control that no other covers.
    QPoint AnyControl() {
        QCoreApplication::processEvents();  // which lays the items out
        std::vector<QQuickItem*> controls;
        CollectControls(*Surface().contentItem(), controls);
        std::vector<QPoint> places;
        for (auto control = controls.begin(); control != controls.end(); ++control) {
            const QPoint middle = (*control)->mapToScene((*control)->boundingRect().center()).toPoint();
            const auto covers = [&](const QQuickItem* other) { return other->contains(other->mapFromScene(middle)); };
            // Only controls later in the list can cover this one, its own children included; a
            // covering child then stands for itself.
            if (QRect({}, Surface().size()).contains(middle) && std::none_of(control + 1, controls.end(), covers)) {
                places.push_back(middle);
            }
        }
        return places.empty() ? AnyPlace() : dice_.Pick(places);
    }

    void Drag(QPoint from) {
        const QPoint to = AnyPlace();
        QTest::mousePress(&Surface(), Qt::LeftButton, {}, from);
        for (int part = 1; part <= 3; ++part) {
            QTest::mouseMove(&Surface(), from + (to - from) * part / 3);
            Step(3);
        }
        QTest::mouseRelease(&Surface(), Qt::LeftButton, {}, to);
    }

    void TypeAnything() {
        QInputMethodEvent commit;
        // Committed as an input method would do it, so text that no single key produces can be
        // entered too.
        commit.setCommitString(dice_.OddText());
        QCoreApplication::sendEvent(Surface().focusObject(), &commit);
    }

    // The scene is checked first, as the player is looked up only at the table.
    bool WaitsForDiscard() { return ActiveScene() == SceneName::Game && Find<table::Player>().AskedToDiscard(); }

    void Discard() {
        const tiles::Hai2D* tile = SoundDiscard(Find<table::Player>());
        if (!tile || !IsShown(tile)) return;
        // Taken once before tapping, so both taps hit the same spot even if the first one shifts
        // the tile.
        const QPoint place = CentreOf(tile);
        for (int taps = 0; taps < 2; ++taps) TapAt(place);
    }
};

TEST_P(WindowMonkey, RaisesNoWarningAndFindsItsWayBack) {
    using enum SceneName;
    constexpr SceneName kStarts[] = {Title, Game,       Setting,     Record,    RecordGrapth,
                                     TV,    Commentary, GetsureiKai, Ikkyokusen};
    constexpr int kPatienceSteps = 1000;
    const int steps = NumberFromEnvironment("MONKEY_STEPS", 180);
    // The default 180 steps give each of the nine scenes 20. At least 1 is needed, as the
    // remainder below divides by it.
    const int stepsPerStart = std::max<int>(1, steps / std::size(kStarts));
    // Set before launching, so that the app starts out with the seeded source.
    device.random = std::make_shared<platform::Random>(seed_);
    Launch();

    // Past the planned steps no scene is opened any more; the monkey has to find the title by its
    // own actions.
    for (int step = 0; step < steps || ActiveScene() != Title; ++step) {
        SCOPED_TRACE(QString("MONKEY_SEED=%1 MONKEY_STEPS=%2, step %3 on %4")
                         .arg(seed_)
                         .arg(steps)
                         .arg(step)
                         .arg(NameOf(ActiveScene()))
                         .toStdString());
        if (step < steps && step % stepsPerStart == 0) {
            // Resets the game and leaves replay mode before opening the scene, so it doesn't start
            // with what the last one left behind.
            game::MahjongManager::Initialize();
            game::ReproductionManager::SetMode(game::ReproductionManageType::Record);
            Open(kStarts[step / stepsPerStart % std::size(kStarts)]);
        }
        Act();
        EXPECT_LT(step, steps + kPatienceSteps) << "there is no way back to the title";
        // Stops at the first failure and keeps a picture of the screen as it was then.
        if (HasFailure()) return Shot("FAILED", 0);
    }
}

INSTANTIATE_TEST_SUITE_P(, WindowMonkey, testing::Values(Qt::LandscapeOrientation));

}  // namespace
