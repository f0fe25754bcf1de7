#include "app/screens/GameScreen.h"

#include "shell/help/CommentaryDialog.h"

namespace app {

GameScreen::GameScreen() {
    mahjongManager->roles.setHelpTab = [](int tab) { shell::CommentaryDialog::OpenTab() = tab; };
    mahjongManager->roles.reporters.push_back(&graphReporter_);
    menu->comeback = dialogs->gyakutenInfoDialog;
    gyakutenButton->OnClick([this] {
        if (mahjongManager->CurrentPlayer()) dialogs->gyakutenInfoDialog->SetUp();
    });
}

}  // namespace app
