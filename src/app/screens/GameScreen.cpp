#include "app/screens/GameScreen.h"

namespace app {

GameScreen::GameScreen() {
    User()->UseDialogs(*dialogs);
    gyakutenButton->OnClick([this] {
        if (mahjongManager->CurrentPlayer()) dialogs->gyakutenInfoDialog->SetUp();
    });
}

}  // namespace app
