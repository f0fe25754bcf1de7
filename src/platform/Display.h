#pragma once

#include <QObject>
#include <QSize>
#include <optional>

namespace platform {

/// How the device is held.
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };
/// Which way the picture is turned.
enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

constexpr bool IsPortrait(DeviceOrientation held) {
    return held == DeviceOrientation::Portrait || held == DeviceOrientation::PortraitUpsideDown;
}
constexpr bool IsLandscape(DeviceOrientation held) {
    return held == DeviceOrientation::LandscapeLeft || held == DeviceOrientation::LandscapeRight;
}

/// The surface that the app is shown on. A window keeps it up to date and follows its wishes; it also works without.
class Display : public QObject {
    Q_OBJECT

public:
    struct Rotations {
        bool portrait = true, portraitUpsideDown = true, landscapeLeft = true, landscapeRight = true;
    };

    QSize Size() const { return size_; }
    void Resize(QSize size);

    /// What the sensor says; without one, the shape of the surface.
    DeviceOrientation Held() const;
    ScreenOrientation Orientation() const { return orientation_; }
    /// A newly fixed orientation turns a surface of the other shape on its side.
    void SetOrientation(ScreenOrientation orientation);

    std::optional<DeviceOrientation> sensor;
    Rotations allowed;
    int targetFrameRate = 60;

Q_SIGNALS:
    void resized(QSize size);

private:
    QSize size_{1280, 720};
    ScreenOrientation orientation_ = ScreenOrientation::AutoRotation;
};

}  // namespace platform
