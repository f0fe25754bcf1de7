/*
 * Assembles the table scene from its engine, dialogs, controls and services. The engine comes
 * first, and later children take references to it, its roles or the dialogs. Their order is
 * therefore an order of construction: a child must stand below whatever its arguments use.
 */
#pragma once

#include "app/screens/Screen.h"
#include "devtools/panel/MahjongDebugManager.h"
#include "online/AfterGame.h"
#include "online/record/RecordGrapthData.h"
#include "services/TableServices.h"
#include "shell/tutorial/TutorialManager.h"
#include "table/controls/NakiSkipManager.h"
#include "table/controls/TableMenu.h"
#include "table/dialogs/TableDialogs.h"
#include "table/seat/Player.h"

namespace app {

/// One hand at the table. Whoever plays a role for the engine is a child here, plugged in by the constructor.
class GameScreen : public app::Screen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(table::Player* player READ User CONSTANT)
    Q_PROPERTY(devtools::MahjongDebugManager* developerPanel MEMBER developerPanel CONSTANT)
    SCENE_PROPERTY(bool, tutorial, Tutorial, game::MahjongManager::State().TutorialMode)
    SCENE_CHILD(game::MahjongManager, mahjongManager, &table::Player::Make)
    SCENE_CHILD(table::TableDialogs, dialogs, *mahjongManager)
    SCENE_CHILD(online::AfterGame, afterGame, mahjongManager->roles, *dialogs->handEnd->seisanDialog)
    SCENE_CHILD(services::TableServices, tableServices, mahjongManager->roles, *dialogs->handEnd->pointChengeDialog,
                *dialogs->handEnd->seisanDialog)
    SCENE_CHILD(table::NakiSkipManager, nakiSkipManager, *mahjongManager)
    SCENE_CHILD(table::TableMenu, menu, *mahjongManager)
    SCENE_CHILD(scene::Button, gyakutenButton, "逆転\n条件")
    SCENE_CHILD(shell::TutorialManager, tutorialManager, *dialogs, *User())

public:
    // Does the wiring that the children's arguments can't express, and adds the developer panel
    // last.
    GameScreen();

    // The cast relies on the engine having been given table::Player::Make to create its players.
    table::Player* User() const { return static_cast<table::Player*>(&mahjongManager->User()); }

    /// Null outside developer mode.
    devtools::MahjongDebugManager* developerPanel = nullptr;

protected:
    // Passes the back key to the cards over the standings first, then to the review question.
    void Update() override;

private:
    // Called only in developer mode; otherwise developerPanel stays null.
    void AddDeveloperPanel();

    // The engine's list of reporters holds a pointer to this member, so it has to live in the
    // screen and not in the constructor.
    online::RecordGrapthReporter graphReporter_;
};

}  // namespace app
