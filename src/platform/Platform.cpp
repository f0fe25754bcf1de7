/*
 * Tracks the one platform alive; a second one, or a request without one, is fatal.
 */
#include "platform/Platform.h"

namespace platform {
namespace {
Platform* current = nullptr;
}

Platform::Platform() {
    if (current) qFatal("There is a platform already.");
    current = this;
}

Platform::~Platform() {
    // Runs while `Current` still answers, for states that need it as they go.
    detail::EndRun();
    current = nullptr;
}

Platform& Platform::Current() {
    if (!current) qFatal("There is no platform.");
    return *current;
}

}  // namespace platform
