#pragma once

#include "scene/Object.h"
#include "scene/SceneName.h"

namespace shell {

/// The boot object, kept for the whole run: it introduces the device to the general server, starts the services and
/// sets the frame rate.
class MainManager : public scene::Object {
    Q_OBJECT

public:
    enum class Activation { None, Registered, LoggedIn };

    /// Null until the boot object has woken.
    static MainManager* Instance();
    /// What this run's one attempt came to. A login counts even when it failed; a failed registration does not.
    static Activation InitialActivation();

    /// Leads a launch from `Main` to the title. One that began on another screen returns there by way of `Main`.
    static void AfterScreenLoaded(scene::SceneName loaded);

protected:
    void Awake() override;

private:
    static void RegisterOrLogIn();
    /// They are kept objects of their own layer, where the layers in between can reach them.
    void StartServices();
};

}  // namespace shell
