#include "app/screens/GameScreen.h"

#include "devtools/Commands.h"
#include "shell/help/CommentaryDialog.h"
#include "store/debug/MahjongDebugManager.h"

namespace app {

GameScreen::GameScreen() {
    mahjongManager->roles.setHelpTab = [](int tab) { shell::CommentaryDialog::OpenTab() = tab; };
    mahjongManager->roles.reporters.push_back(&graphReporter_);
    menu->comeback = dialogs->gyakutenInfoDialog;
    gyakutenButton->OnClick([this] {
        if (mahjongManager->CurrentPlayer()) dialogs->gyakutenInfoDialog->SetUp();
    });
    if (store::Debug().DebugMode) AddDeveloperPanel();
}

void GameScreen::AddDeveloperPanel() {
    developerPanel = Add<devtools::MahjongDebugManager>(*mahjongManager);
    online::GetRankPointDialog* level = afterGame->getRankPointDialog;
    services::SecondRateDialog* review = tableServices->secondRateDialog;
    devtools::AddCommands(*developerPanel->actions, {{"レベル上昇の演出", [level] { level->TestUp(); }},
                                                     {"レベル下降の演出", [level] { level->TestDown(); }},
                                                     {"最大レベルの演出", [level] { level->TestMax(); }},
                                                     {"評価のお願い", [review] {
                                                          review->SetActive(true);
                                                          review->DialogDebugButton();
                                                      }}});
}

}  // namespace app
