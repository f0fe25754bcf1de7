/*
 * Maps a scene name to a newly made screen, and is the one place that has to include all the
 * screen classes.
 */
#include "app/screens/Compose.h"

#include "app/screens/CommentaryScreen.h"
#include "app/screens/GameScreen.h"
#include "app/screens/GetsureiKaiScreen.h"
#include "app/screens/IkkyokusenScreen.h"
#include "app/screens/MainScreen.h"
#include "app/screens/RecordGrapthScreen.h"
#include "app/screens/RecordScreen.h"
#include "app/screens/SettingScreen.h"
#include "app/screens/TVScreen.h"
#include "app/screens/TitleScreen.h"

namespace app {

// Each call makes a new screen and passes its ownership to the caller; nothing is cached between
// visits.
std::unique_ptr<Screen> Compose(scene::SceneName name) {
    using enum scene::SceneName;
    switch (name) {
        case Main: return std::make_unique<MainScreen>();
        case Title: return std::make_unique<TitleScreen>();
        case Game: return std::make_unique<GameScreen>();
        case Setting: return std::make_unique<SettingScreen>();
        case Record: return std::make_unique<RecordScreen>();
        case TV: return std::make_unique<TVScreen>();
        case GetsureiKai: return std::make_unique<GetsureiKaiScreen>();
        case Commentary: return std::make_unique<CommentaryScreen>();
        case RecordGrapth: return std::make_unique<RecordGrapthScreen>();
        case Ikkyokusen: return std::make_unique<IkkyokusenScreen>();
    }
    // The switch has no default, so compilers can warn about a scene without a case. Reaching this
    // line is undefined behaviour, so a number cast to SceneName must be a real scene.
    Q_UNREACHABLE();
}

}  // namespace app
