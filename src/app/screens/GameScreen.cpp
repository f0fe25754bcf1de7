/*
 * Plugs the table's parts into one another once they have been constructed, routes the back key,
 * and in developer mode adds a panel that previews effects on demand.
 */
#include "app/screens/GameScreen.h"

#include "devtools/Commands.h"
#include "scene/Runtime.h"
#include "shell/help/CommentaryDialog.h"
#include "store/debug/MahjongDebugManager.h"

namespace app {

GameScreen::GameScreen() {
    // OpenTab() gives a reference to state outside any one dialog, so the chosen tab can be set
    // from the table.
    mahjongManager->roles.setHelpTab = [](int tab) { shell::CommentaryDialog::OpenTab() = tab; };
    mahjongManager->roles.reporters.push_back(&graphReporter_);
    menu->comeback = dialogs->gyakutenInfoDialog;
    // A click does nothing while there is no current player.
    gyakutenButton->OnClick([this] {
        if (mahjongManager->CurrentPlayer()) dialogs->gyakutenInfoDialog->SetUp();
    });
    if (store::Debug().DebugMode) AddDeveloperPanel();
}

void GameScreen::Update() {
    // The review question is shown only once the other cards over the standings have gone.
    if (scene::Inputs().back && afterGame->overStandings->IsActive() && !afterGame->Back()) {
        // Back() is called only when the key is pressed and the cards' layer is active; the review
        // gets the key when that call returns false.
        tableServices->secondRateDialog->Back();
    }
}

void GameScreen::AddDeveloperPanel() {
    developerPanel = Add<devtools::MahjongDebugManager>(*mahjongManager);
    using Level = online::GetRankPointDialog;
    // The level's card belongs over the standings, so a preview lends it that place until it is closed.
    const auto preview = [this](void (Level::*effect)()) {
        // The effect is captured by value, since the command runs long after preview has returned.
        return [this, effect] {
            afterGame->overStandings->SetActive(true);
            std::invoke(effect, afterGame->getRankPointDialog);
        };
    };
    // Closing a preview hides the layer unless the standings themselves are open, so real
    // standings stay on the screen.
    afterGame->rewardsCloseButton->OnClick(
        [this] { afterGame->overStandings->SetActive(dialogs->handEnd->seisanDialog->IsActive()); });
    services::SecondRateDialog* review = tableServices->secondRateDialog;
    devtools::AddCommands(*developerPanel->actions, {{"レベル上昇の演出", preview(&Level::TestUp)},
                                                     {"レベル下降の演出", preview(&Level::TestDown)},
                                                     {"最大レベルの演出", preview(&Level::TestMax)},
                                                     {"評価のお願い", [review] {
                                                          review->SetActive(true);
                                                          review->DialogDebugButton();
                                                      }}});
}

}  // namespace app
