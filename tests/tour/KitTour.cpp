/*
 * Tries single widgets from the QML kit against their C++ models inside the launched app. A test
 * adds models to the current screen, lays a small page of QML over the canvas and works it with
 * taps, typing and drags. Checks go both ways: input must reach the model, and changes to the
 * model must show in the item. The page lives as long as the pointer that Show returns, so tests
 * hold on to it.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include "scene/widgets/Widgets.h"
#include "tour/driver/Tour.h"

namespace {

/// Lays a piece of QML over the whole canvas. Its root takes `models` as its properties.
std::unique_ptr<QQuickItem> Show(QQuickWindow& window, const QByteArray& qml, QVariantMap models) {
    // Uses the engine behind the window, so the page shares the app's types and Theme.
    QQmlComponent component(qmlEngine(&window));
    component.setData(
        "import QtQuick\nimport QtQuick.Layouts\nimport Miruteo\n"
        "Rectangle { id: root; parent: Theme.canvas; anchors.fill: parent; z: 100; color: Theme.panel\n"
        "InputBlocker {}\n" +
            qml + "}",
        {});
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.createWithInitialProperties(models)));
    // A syntax error or a required property missing from `models` gives no item. Throwing fails
    // the test with QML's own message.
    if (!item) throw std::runtime_error(component.errorString().toStdString());
    return item;
}

QVariant Model(QObject* object) {
    return QVariant::fromValue(object);
}

}  // namespace

TEST_P(Tour, KitInputsShowWhatTheirModelsAccept) {
    Launch();
    scene::Object& screen = *app->Runtime().Screen();
    auto* line = screen.Add<scene::Input>(3);
    auto* lines = screen.Add<scene::Input>(3);
    auto* slider = screen.Add<scene::Slider>();
    auto* choice = screen.Add<scene::Dropdown>(QStringList{"東風戦", "半荘戦"});
    const auto page =
        Show(Surface(), R"(
        required property SceneInput line
        required property SceneInput lines
        required property SceneSlider slider
        required property SceneDropdown choice
        Column {
            InputField { model: root.line }
            InputArea { model: root.lines }
            ValueSlider { model: root.slider }
            DropdownBox { model: root.choice }
        })",
             {{"line", Model(line)}, {"lines", Model(lines)}, {"slider", Model(slider)}, {"choice", Model(choice)}});

    for (scene::Input* input : {line, lines}) {
        Type(input, "あいうえお");
        EXPECT_EQ(input->Text(), "あいう");
        EXPECT_EQ(Item(input).property("text"), "あいう");
        // Set after typing on purpose: the field must go on following its model once the user has
        // changed it.
        input->SetText("か");
        EXPECT_EQ(Item(input).property("text"), "か");
    }

    Tap(slider);
    // A tap lands in the middle of the slider, with some leeway for whole pixels.
    EXPECT_NEAR(slider->Value(), 0.5, 0.02);
    slider->SetValue(0.25);
    EXPECT_EQ(Item(slider).property("value"), 0.25);

    Tap(choice);
    Tap("半荘戦");
    // The value is the index of the choice, counted from 0. The other choice disappearing shows
    // that the list has closed.
    EXPECT_EQ(choice->Value(), 1);
    EXPECT_FALSE(IsShown("東風戦"));
}

TEST_P(Tour, KitDialogBlocksWhatIsUnderItAndKeepsItsButtonsInReach) {
    Launch();
    scene::Object& screen = *app->Runtime().Screen();
    auto* under = screen.Add<scene::Toggle>();
    auto* dialog = screen.Add<scene::Object>();
    auto* accept = screen.Add<scene::Button>();
    accept->OnClick([&] { dialog->SetActive(false); });
    const auto page = Show(Surface(), R"(
        required property SceneToggle under
        required property SceneObject dialog
        required property SceneButton accept
        ToggleSwitch { model: root.under }
        MessageCard { model: root.dialog; acceptButton: root.accept; message: "長い文章です。".repeat(300) }
        )",
                           {{"under", Model(under)}, {"dialog", Model(dialog)}, {"accept", Model(accept)}});
    RunFor(0.5);

    // Presses the bare point, because the toggle is covered by the dialog at this moment and must
    // not react.
    TapAt(CentreOf(under));
    EXPECT_FALSE(under->IsOn());
    Tap(accept);
    Tap(under);
    EXPECT_TRUE(under->IsOn());
}

TEST_P(Tour, KitLinkedScrollAreaPassesSidewaysDragsOnOnlyWhileLinked) {
    Launch();
    const auto page = Show(Surface(), R"(
        Flickable {
            objectName: "pager"; width: 400; height: 400; contentWidth: 800; interactive: false
            LinkScrollRect { objectName: "area"; width: 400; height: 400; Item { implicitHeight: 900 } }
        })",
                           {});
    const auto dragLeft = [&] {
        // Found anew for each drag, since the area moves along with the pager.
        const QPoint from = CentreOf("area");
        QTest::mousePress(&Surface(), Qt::LeftButton, {}, from);
        // Five moves of 20 with a step after each, so the drag arrives as a gradual movement and
        // not as one jump.
        for (int x = 20; x <= 100; x += 20) QTest::mouseMove(&Surface(), from - QPoint(x, 0)), Step();
        QTest::mouseRelease(&Surface(), Qt::LeftButton, {}, from - QPoint(100, 0));
        return Item("pager").property("contentX").toDouble();
    };
    EXPECT_EQ(dragLeft(), 0);
    QMetaObject::invokeMethod(&Item("area"), "snapScrollRectInitialize");
    const double moved = dragLeft();
    // Less than the full 100 is enough, as the start of a drag goes into recognising it.
    EXPECT_GT(moved, 30);
    QMetaObject::invokeMethod(&Item("area"), "snapScrollRectClear");
    // Unlinking leaves the pager where it was and stops further drags from moving it.
    EXPECT_EQ(dragLeft(), moved);
}
