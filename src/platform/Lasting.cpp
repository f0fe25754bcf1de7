/*
 * Collects functions that each reset a state, and calls them newest first.
 */
#include "platform/Lasting.h"

#include <vector>

namespace platform::detail {
namespace {
std::vector<void (*)()> forgetters;
}

void AtEndOfRun(void (*forget)()) {
    forgetters.push_back(forget);
}

void EndRun() {
    while (!forgetters.empty()) {
        const auto forget = forgetters.back();
        // Taken off before the call, so that the function may register others.
        forgetters.pop_back();
        forget();
    }
}

}  // namespace platform::detail
