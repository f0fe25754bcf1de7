#pragma once

#include <QAnimationDriver>
#include <QQuickItem>

#include "support/app/AppTest.h"
#include "window/Window.h"

/// Something on the screen: the visible item whose `model` is a given object, or whose `objectName` or `text` is a
/// given text. Among several, the uppermost.
class Target {
public:
    Target(const QObject* model) : model_(model) {}
    Target(const QString& nameOrText) : text_(nameOrText) {}
    Target(const char* nameOrText) : text_(nameOrText) {}

    bool Matches(const QQuickItem& item) const;
    std::string Describe() const;

private:
    const QObject* model_ = nullptr;
    QString text_;
};

/// The whole app in its real window, driven by real input events. Game time and QML's animations both run on the
/// virtual clock. `TEST_P(Tour, Name)` runs once in each orientation, and fails on any warning.
class Tour : public AppTest, public testing::WithParamInterface<Qt::ScreenOrientation> {
protected:
    Tour();
    ~Tour() override;

    /// Scrolls to the target if need be, clicks its middle and runs one frame.
    void Tap(const Target& target);
    void TapAt(QPoint windowPoint);
    void Hover(const Target& target);
    /// Replaces the text of a field as an input method would.
    void Type(const Target& field, const QString& text);
    void PressBack();
    void Resize(QSize size);
    /// Turns the window on its side.
    void Turn() { Resize(Surface().size().transposed()); }
    /// Runs until the condition holds. When it never does, takes a picture and throws, which fails the test.
    void Await(const std::function<bool()>& condition);
    /// Lets `realSeconds` pass, for transitions to end, and writes build/tour/<SceneName>-<what>-<orientation>.png.
    void Shot(const QString& what, double realSeconds = 0.5);

    bool IsShown(const Target& target) { return Locate(target) != nullptr; }
    /// Throws when the target is not shown, which fails the test.
    QQuickItem& Item(const Target& target);
    QPoint CentreOf(const Target& target);
    void ScrollTo(const Target& target);
    QQuickWindow& Surface() { return *window_->Surface(); }

private:
    /// Moves QML's animations by the virtual clock.
    class Animations : public QAnimationDriver {
    public:
        qint64 elapsed() const override { return qRound64(sinceStart_ * 1000); }
        void Pass(double seconds);

    private:
        void start() override;
        double sinceStart_ = 0;
    };

    void AfterLaunch() override;
    void BeforeExit() override { window_.reset(); }
    void AfterFrame() override;
    QQuickItem* Locate(const Target& target);

    Animations animations_;
    std::optional<window::Window> window_;
};
