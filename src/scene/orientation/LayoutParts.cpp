/*
 * Brings objects into their portrait or landscape state when the detector calls SetUp(). Parts
 * that list themselves join the detector's list when switched on and leave it when switched off;
 * for the others OnEnable() and OnDisable() do nothing.
 */
#include "scene/orientation/LayoutParts.h"

#include "scene/orientation/DeviceOrientationDetector.h"

namespace scene {

void DeviceOrientationObjeBase::OnEnable() {
    DeviceOrientationDetector* detector = DeviceOrientationDetector::Instance();
    if (beforehandLoad() || !detector) return;
    detector->deviceOrientationObjeList.push_back(this);
    // The detector calls SetUp() only when it lays out, so a part that joins in between has to
    // catch up here.
    SetUp(DeviceOrientationDetector::Horizontal());
}

void DeviceOrientationObjeBase::OnDisable() {
    DeviceOrientationDetector* detector = DeviceOrientationDetector::Instance();
    if (!beforehandLoad() && detector) std::erase(detector->deviceOrientationObjeList, this);
}

void DeviceOrientationActiveChenge::SetUp(bool horizontal) {
    if (horizontalObje) horizontalObje->SetActive(horizontal);
    if (verticalObje) verticalObje->SetActive(!horizontal);
}

// The old parent is hidden last, so that the part is never switched off on its way.
void DeviceOrientationObjes::SetUp(bool horizontal) {
    if (!verticalParent || !horizontalParent) return;
    Object* shown = horizontal ? horizontalParent : verticalParent;
    Object* hidden = horizontal ? verticalParent : horizontalParent;
    shown->SetActive(true);
    PlaceUnder(shown);
    hidden->SetActive(false);
}

void DeviceOrientationRectTranform::SetUp(bool horizontal) {
    if (!rectTransform) return;
    // The flag serves as the index: false is 0, portrait, and true is 1, landscape.
    if (activeAnchoredPosition) rectTransform->SetAnchoredPosition(anchoredPosition[horizontal]);
    if (activeRect) rectTransform->SetSize(rect[horizontal]);
}

void DeviceOrientationRectTranform::Remember(bool horizontal) {
    if (!rectTransform) return;
    // Both values are stored whatever `activeAnchoredPosition` and `activeRect` say; those limit
    // only what SetUp() applies.
    anchoredPosition[horizontal] = rectTransform->AnchoredPosition();
    rect[horizontal] = rectTransform->Size();
}

}  // namespace scene
