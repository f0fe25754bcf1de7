/*
 * Keeps the size and the fixed orientation of the surface in step, and signals a size only when it
 * changes.
 */
#include "platform/Display.h"

namespace platform {

void Display::Resize(QSize size) {
    if (std::exchange(size_, size) != size) Q_EMIT resized(size);
}

DeviceOrientation Display::Held() const {
    // A square counts as landscape.
    return sensor.value_or(size_.width() >= size_.height() ? DeviceOrientation::LandscapeLeft
                                                           : DeviceOrientation::Portrait);
}

void Display::SetOrientation(ScreenOrientation orientation) {
    if (std::exchange(orientation_, orientation) == orientation) return;
    if (orientation == ScreenOrientation::AutoRotation) return;
    const bool wide =
        orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
    // Fixing Portrait on 1280x720 makes it 720x1280; a surface of the right shape stays.
    if (wide != (size_.width() >= size_.height())) Resize(size_.transposed());
}

}  // namespace platform
