#pragma once

#include <optional>

namespace platform {

namespace detail {
void AtEndOfRun(void (*forget)());
void EndRun();
}  // namespace detail

/// The run's one `State`, made on first use. Whatever outlives a screen sits in such a struct and never in a static
/// variable, so that a test can end the run and launch the app again within one process.
template <class State>
State& Lasting() {
    static std::optional<State> state;
    if (!state) {
        state.emplace();
        detail::AtEndOfRun([] { state.reset(); });
    }
    return *state;
}

}  // namespace platform
