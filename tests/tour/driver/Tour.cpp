/*
 * Runs the app in a real window and steers it with mouse and key events aimed at items found in
 * the scene. Frames are stepped by the test: after each one, AfterFrame() delivers queued calls
 * and deletions and moves Qt's animations on by a fixed time. An action looks up its target, sends
 * its events and then steps, so that the app reacts before the test goes on. When a target or an
 * awaited condition doesn't turn up, a FAILED picture is taken and an exception ends the test.
 */
#include "tour/driver/Tour.h"

#include <QDir>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>

#include "client/remote/RemoteSettings.h"

namespace {

// Any Qt message above info fails the running test but doesn't stop it.
void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) {
        std::cerr << message.toStdString() << '\n';
    } else {
        ADD_FAILURE() << message.toStdString();
    }
}

/// Layouts are worked out just before a picture is drawn; this does it without drawing.
void LayOut(QQuickItem& item) {
    if (!item.isVisible()) return;
    item.ensurePolished();
    const QList<QQuickItem*> children = item.childItems();
    // Laying out one child may delete another, so the list is copied and its pointers turn null
    // when their items go.
    for (const auto& child : QList<QPointer<QQuickItem>>(children.begin(), children.end())) {
        if (child) LayOut(*child);
    }
    // The children's new sizes may have made this item due for layout again.
    item.ensurePolished();
}

// Searches depth first, with a parent ahead of its children. Siblings are tried from the top down:
// with a, b and c at z 0, 1 and 0, the stable sort gives a, c, b, and the reverse tries b, c, a. A
// hidden item hides its whole subtree.
QQuickItem* Uppermost(QQuickItem& item, const Target& target) {
    if (!item.isVisible()) return nullptr;
    if (target.Matches(item)) return &item;
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children | std::views::reverse) {
        if (QQuickItem* found = Uppermost(*child, target)) return found;
    }
    return nullptr;
}

/// Moves a Flickable along one axis, by no more than it takes to show the span from `start` to `end` of its view.
void Reveal(QQuickItem& flickable, const char* offset, double start, double end, double viewLength) {
    // In a view 100 long, a span from 80 to 130 moves it by 30, and one starting at -20 by -20. A
    // span from 10 to 150 is too long to fit, so it moves by 10 and stops with its start at the
    // edge.
    const double shift = start < 0 ? start : std::clamp(end - viewLength, 0.0, start);
    if (shift != 0) flickable.setProperty(offset, flickable.property(offset).toDouble() + shift);
}

}  // namespace

bool Target::Matches(const QQuickItem& item) const {
    if (model_) return item.property("model").value<QObject*>() == model_;
    return item.objectName() == text_ || item.property("text").toString() == text_;
}

std::string Target::Describe() const {
    return model_ ? model_->metaObject()->className() + (' ' + model_->objectName().toStdString())
                  : text_.toStdString();
}

void Tour::Animations::start() {
    sinceStart_ = 0;
    QAnimationDriver::start();
}

void Tour::Animations::Pass(double seconds) {
    sinceStart_ += seconds;
    if (isRunning()) advance();
}

Tour::Tour() {
    qInstallMessageHandler(FailOnWarning);
    // Once installed, the driver gives Qt's animations their time, so they keep pace with the
    // frames and not with the clock on the wall.
    animations_.install();
    device.display.Resize(GetParam() == Qt::PortraitOrientation ? QSize(720, 1280) : QSize(1280, 720));
}

Tour::~Tour() {
    qInstallMessageHandler(nullptr);
}

void Tour::AfterLaunch() {
    // Interstitials come by chance and would get into any picture. A stop that wants one asks for it.
    auto& settings = client::Remote();
    settings.adNormalGamePercent = settings.adDailyGamePercent = settings.adtvStartPercent = 0;

    window_.emplace(*app);
    // An ASSERT would only leave this function and let the test go on without a window. An
    // exception ends it.
    if (!window_->Surface() || !QTest::qWaitForWindowExposed(&Surface(), 60'000)) throw std::runtime_error("no window");
    Surface().requestActivate();
}

// No window events are handled here, so frames pass without being drawn.
void Tour::AfterFrame() {
    // Queued calls go first, so that objects they release with deleteLater() are deleted in the
    // same frame.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    animations_.Pass(kFrameSeconds);
}

QQuickItem* Tour::Locate(const Target& target) {
    LayOut(*Surface().contentItem());
    return Uppermost(*Surface().contentItem(), target);
}

QQuickItem& Tour::Item(const Target& target) {
    if (QQuickItem* item = Locate(target)) return *item;
    Shot("FAILED", 0);
    throw std::runtime_error(target.Describe() + " is not shown");
}

QPoint Tour::CentreOf(const Target& target) {
    const QQuickItem& item = Item(target);
    return item.mapToScene(item.boundingRect().center()).toPoint();
}

void Tour::ScrollTo(const Target& target) {
    const QQuickItem& item = Item(target);
    // Goes from the innermost view outwards and maps the item again for each, since moving an
    // inner view shifts its place in the outer ones.
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable")) continue;
        const QRectF place = item.mapRectToItem(view, item.boundingRect());
        Reveal(*view, "contentX", place.left(), place.right(), view->width());
        Reveal(*view, "contentY", place.top(), place.bottom(), view->height());
    }
}

void Tour::Tap(const Target& target) {
    ScrollTo(target);
    // The item is looked up again because scrolling may have moved it.
    TapAt(CentreOf(target));
}

void Tour::TapAt(QPoint windowPoint) {
    QTest::mouseMove(&Surface(), windowPoint);
    QTest::mouseClick(&Surface(), Qt::LeftButton, {}, windowPoint);
    Step();
}

void Tour::Hover(const Target& target) {
    QTest::mouseMove(&Surface(), CentreOf(target));
    Step();
}

void Tour::Type(const Target& field, const QString& text) {
    Tap(field);
    QTest::keyClick(&Surface(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&Surface(), Qt::Key_Backspace);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    // The text arrives whole, as from an input method, so characters without a key of their own
    // can be entered.
    QCoreApplication::sendEvent(Surface().focusObject(), &commit);
    Step();
}

void Tour::PressBack() {
    QTest::keyClick(&Surface(), Qt::Key_Escape);
    Step();
}

void Tour::Resize(QSize size) {
    Surface().resize(size);
    // The window system answers a resize in its own time, so the wait lasts until the app's
    // display has the new size.
    ASSERT_TRUE(QTest::qWaitFor([&] { return device.display.Size() == size; }, 60'000));
    Step();
}

void Tour::Await(const std::function<bool()>& condition) {
    if (RunUntil(condition, 120)) return;
    Shot("FAILED", 0);
    throw std::runtime_error("the app is waiting for something else");
}

void Tour::Shot(const QString& what, double realSeconds) {
    // Frames pass without window events, so those that have piled up are handled before the
    // picture.
    QCoreApplication::processEvents();
    RunFor(realSeconds);
    const QDir folder("build/tour");
    // A second picture with the same scene, label and orientation replaces the first, so labels
    // must differ within a scene.
    const QString name =
        QString("%1-%2-%3.png").arg(NameOf(ActiveScene()), what, app->Portrait() ? "portrait" : "landscape");
    // PNG loses nothing, so this number trades only file size against speed.
    constexpr int kLightCompression = 85;
    EXPECT_TRUE(folder.mkpath(".") && Surface().grabWindow().save(folder.filePath(name), "png", kLightCompression));
}

INSTANTIATE_TEST_SUITE_P(, Tour, testing::Values(Qt::LandscapeOrientation, Qt::PortraitOrientation),
                         [](const auto& run) {
                             return run.param == Qt::PortraitOrientation ? "portrait" : "landscape";
                         });
