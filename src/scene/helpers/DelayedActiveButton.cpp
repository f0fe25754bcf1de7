/*
 * Disables the button, waits out the delay, then enables it again.
 */
#include "scene/helpers/DelayedActiveButton.h"

namespace scene {

Routine DelayedActiveButton::Activate() {
    button->SetInteractable(false);
    if (activateTime > 0) co_await Seconds(activateTime);
    button->SetInteractable(true);
}

}  // namespace scene
