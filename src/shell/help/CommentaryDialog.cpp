/*
 * Switches between four help tabs, two of which share one help panel with different content.
 * Arrows, dropdown and opening all go through the same tab change, which wraps the index and then
 * lays out titles and panels. When the help panel changes its content itself, its signal brings
 * the titles back in line.
 */
#include "shell/help/CommentaryDialog.h"

#include "scene/Runtime.h"
#include "scene/change/SceneChange.h"

namespace shell {
namespace {

struct HubState {
    int openTab = CommentaryDialog::kTutorials;
};

}  // namespace

CommentaryDialog::CommentaryDialog() {
    tabs->SetOptions({"入門書", "遊び方", "役一覧", "役動画"});
    // The dropdown gives an absolute tab, so the difference is passed on: from tab 1 to tab 3 is a
    // step of 2.
    tabs->OnChoose([this](int tab) { TabChenge(tab - nowTabIndex); });
    tabLeft->OnClick([this] { TabChenge(-1); });
    tabRight->OnClick([this] { TabChenge(1); });
    backButton->OnClick([this] { Back(); });
    connect(helpManager, &HelpManager::contentTypeChanged, this, [this] {
        nowTabIndex = helpManager->helpContentType == HelpManager::HelpContentType::help ? kRules : kYaku;
        // Only the titles follow here. A full layout would reopen the panel that has just
        // refreshed itself.
        ShowTitles();
    });
}

int& CommentaryDialog::OpenTab() {
    return platform::Lasting<HubState>().openTab;
}

int CommentaryDialog::GetCycleTabIndex(int tabIndex) {
    // Wraps by one end only, without a modulo: -1 gives 3 and 4 gives 0, but so would 6.
    return tabIndex >= kTabCount ? 0 : tabIndex < 0 ? kTabCount - 1 : tabIndex;
}

void CommentaryDialog::OnEnable() {
    nowTabIndex = OpenTab();
    // A step of zero lays out the tab just taken over.
    TabChenge(0);
}

void CommentaryDialog::Update() {
    if (scene::Inputs().back) Back();
}

void CommentaryDialog::TabChenge(int plus) {
    nowTabIndex = GetCycleTabIndex(nowTabIndex + plus);
    UpdateTabLayout();
}

void CommentaryDialog::UpdateTabLayout() {
    ShowTitles();
    // Switched off even if the next tab uses it too, since the panel rebuilds its list when it is
    // enabled.
    helpManager->SetActive(false);
    tutorialListManager->SetActive(nowTabIndex == kTutorials);
    paifuTvManager->SetActive(nowTabIndex == kVideos);
    if (nowTabIndex == kRules) helpManager->OpenTypeHelp();
    if (nowTabIndex == kYaku) helpManager->OpenTypeYaku();
}

void CommentaryDialog::ShowTitles() {
    const QStringList titles = tabs->Options();
    tabs->SetValue(nowTabIndex);
    tabText->SetText(titles[nowTabIndex]);
    tabLeft->SetText(titles[GetCycleTabIndex(nowTabIndex - 1)]);
    tabRight->SetText(titles[GetCycleTabIndex(nowTabIndex + 1)]);
}

/// One step back: from a page to its list, from there to the title screen.
void CommentaryDialog::Back() {
    // The order matters: an open video dialog, page or confirmation uses up the step, and only
    // when none is open does the screen change.
    if (paifuTvManager->CloseDialog()) return;
    if (helpManager->innerRoot->IsLive()) {
        helpManager->CloseInnerHelp();
    } else if (tutorialListManager->confirmationDialog->IsLive()) {
        tutorialListManager->confirmationDialog->SetActive(false);
    } else {
        scene::SceneChange::FadeIn(scene::SceneName::Title);
    }
}

}  // namespace shell
