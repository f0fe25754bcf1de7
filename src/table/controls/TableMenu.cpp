/*
 * Fills the table's menu with the exits that suit the current mode and runs the one the user
 * picks. A click goes through Ask, which keeps the exit in `chosen_` until the question is
 * answered, while Update gives the back key to whatever is open on top.
 */
#include "table/controls/TableMenu.h"

#include "scene/Runtime.h"

namespace table {

using game::MahjongManager;

TableMenu::TableMenu(MahjongManager& table) : table_(table) {
    if (MahjongManager::State().GetsureiKaiMode) {
        AddExit("月例会の画面へ", "trophy", &MahjongManager::ForceGetsureiKaiReturn);
    } else if (MahjongManager::State().DailyGameMode) {
        AddExit("一局戦の画面へ", "flag", &MahjongManager::DailyReturn);
    } else {
        AddExit("最初から対局", "refresh", &MahjongManager::IniRetry);
        AddExit("遊び方・役一覧", "book", &MahjongManager::Commentary);
        AddExit("戦績", "chart", &MahjongManager::Record);
    }
    AddExit("設定", "gear", &MahjongManager::Setting);
    AddExit("タイトルへ", "home", &MahjongManager::Title);

    openButton->OnClick([this] { card->SetActive(true); });
    closeButton->OnClick([this] { card->SetActive(false); });
    stayButton->OnClick([this] { question->SetActive(false); });
    leaveButton->OnClick([this] {
        // `chosen_` is empty until Ask has set it, and calling an empty function throws. Ask fills
        // it before showing the question.
        if (question->IsActive()) chosen_(table_);
    });
}

void TableMenu::AddExit(const char* caption, const char* glyph, Exit exit) {
    TableExit* row = exits->Add();
    row->SetText(caption);
    row->SetGlyph(glyph);
    row->OnClick([this, exit] { Ask(exit); });
}

void TableMenu::Ask(Exit exit) {
    // With `shukyoku` set there is nothing to confirm, so the exit runs at once.
    if (table_.shukyoku) return exit(table_);
    const bool entered = MahjongManager::State().GetsureiKaiMode || MahjongManager::State().DailyGameMode;
    chosen_ = exit;
    question->SetText(QString("対局を途中でやめますか？\n") +
                      (entered ? "この対局は4位として記録されます。" : "この対局の続きは遊べなくなります。"));
    question->SetActive(true);
}

void TableMenu::Update() {
    if (!scene::Inputs().back || MahjongManager::IsReplay()) return;
    if (comeback && scene::Dialog::CloseFirst({comeback})) return;
    if (question->IsActive()) {
        // One press closes one layer: the question goes first and the card stays open beneath it.
        question->SetActive(false);
    } else if (card->IsActive() || !table_.kyokuEnd) {
        card->SetActive(!card->IsActive());
    }
}

}  // namespace table
