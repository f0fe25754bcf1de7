/*
 * Builds the pages of the statistics screen once, when it wakes, and from then on switches between
 * them. Each tab has its own pager, and the pages hold finished text that doesn't follow later
 * changes of the counters, so a deletion ends in loading the scene anew. Buttons only move a
 * pager's target page; the pager notices, calls back, and PageChenge then brings the title and the
 * page buttons up to date. tab_ selects the pager to act on, so the pagers must exist before a tab
 * is chosen.
 */
#include "online/record/RecordManager.h"

#include "online/ranking/UserProfileDialog.h"
#include "scene/Runtime.h"
#include "scene/change/SceneChange.h"
#include "store/records/RecordData.h"

namespace online {
namespace {

namespace RecordData = store::RecordData;
using store::EventRecordType;

/// The names of tournaments that the user played in, and of the others.
constexpr auto activeColor = "#f2c94c";
constexpr auto notActiveColor = "#6f8c83";

/// The seven figures of a profile, from one set of event counters.
QStringList ProfileTexts(const std::function<int(EventRecordType)>& count) {
    using enum EventRecordType;
    // Callers pair the result with ProfileContentStrings by position, so the two have to keep the
    // same order.
    return UserProfileDialog::GetProfileFormatString(0, count(kyoku), count(topCount), count(secondCount),
                                                     count(battleCount), count(horaCount), count(hojuCount),
                                                     count(reachCount), count(totalTensu));
}

void AddFigures(RecordPage& page, const std::vector<RecordGroup>& groups) {
    for (const RecordGroup& group : groups) {
        RecordSection* section = page.sections->Add();
        section->SetTitle(group.title);
        for (const RecordItem& item : group.items) {
            RecordNode* node = section->nodes->Add();
            node->SetUp(item.name, item.ValueText());
            // Also true of a rate or mean whose divisor is 0, as Quotient returns 0 for it.
            node->SetBlank(item.value == 0);
        }
    }
}

void AddTotals(RecordPage& page, const QString& title, const QStringList& texts) {
    RecordSection* section = page.sections->Add();
    section->SetTitle(title);
    for (int i = 0; i < texts.size(); ++i) {
        section->nodes->Add()->SetUp(UserProfileDialog::ProfileContentStrings[i], texts[i]);
    }
}

/// A row for each tournament, with `count` of its figures from the `first`.
void AddTournaments(RecordPage& page, int first, int count) {
    constexpr int kFirstId = RecordData::ServerSaveGetsureiKaiEventEventID;
    // The same cut is made in the headings and in each row, which keeps the cells under their
    // columns.
    page.SetColumns(UserProfileDialog::ProfileContentStrings.mid(first, count));
    // The highest id comes from a server or a saved file, and may be any number. This is fifty years' worth.
    const int lastId = std::min(RecordData::GetGetsureiKaiEventIDMax(), 600);
    // There are no rows when the highest id lies below the first one.
    for (int id = kFirstId; id <= lastId; ++id) {
        const auto counter = [id](EventRecordType type) { return RecordData::GetGetsureiKaiData(type, id); };
        page.events->Add()->SetUp(id, QString("第%1回").arg(id - kFirstId + 1),
                                  counter(EventRecordType::kyoku) > 0 ? activeColor : notActiveColor,
                                  ProfileTexts(counter).mid(first, count));
    }
}

}  // namespace

RecordManager::RecordManager() {
    backButton->OnClick([this] { Title(); });
    tabButton->OnChoose([this](int tab) { TabChenge(tab); });
    deleteNode->OnClick([this] { OpenDeleteDialog(); });
    deleteButton->OnClick([this] { AllSaveDataDelete(); });
    keepButton->OnClick([this] { detaDeleteDialog->SetActive(false); });
}

void RecordManager::Awake() {
    NodeSetUp();
    TabChenge(General);
}

RecordScrollManager& RecordManager::AddPager() {
    RecordScrollManager* pager = recordScrollManager->Add();
    pager->recordButtonList->OnChoose([this](int page) { PageChengeCall(page); });
    pager->leftPageMoveObje->OnClick([this] { PageChengePlus(-1); });
    pager->rightPageMoveObje->OnClick([this] { PageChengePlus(1); });
    pager->updatePageAction = [this, pager] { PageChenge(pager->snapScrollRect->HIndex()); };
    return *pager;
}

void RecordManager::ValueSetUp(RecordScrollManager& general) {
    AddFigures(general.AddPage("基本戦績"), BasicRecordItems());
    AddFigures(general.AddPage("詳細戦績"), DetailRecordItems());
    RecordPage& yaku = general.AddPage("役傾向");
    yaku.SetDense(true);
    AddFigures(yaku, YakuRecordItems());
}

// The pagers are added in the order of Tab, because tab_ serves as the index into their list.
void RecordManager::NodeSetUp() {
    ValueSetUp(AddPager());

    RecordScrollManager& getsureiKai = AddPager();
    AddTotals(getsureiKai.AddPage("全体戦績"), "月例会の通算成績", ProfileTexts(RecordData::GetGetsureiKaiDataSum));
    // The seven figures are split over two pages: positions 0 to 2 here and 3 to 6 on the next.
    AddTournaments(getsureiKai.AddPage("月例会戦績1"), 0, 3);
    AddTournaments(getsureiKai.AddPage("月例会戦績2"), 3, 4);

    AddTotals(AddPager().AddPage("一局戦"), "一局戦の通算成績", ProfileTexts(RecordData::GetDailyDataSum));
}

void RecordManager::Update() {
    // The dialog comes first: when CloseFirst returns true, the press is used up and the screen
    // stays open.
    if (scene::Inputs().back && !scene::Dialog::CloseFirst({detaDeleteDialog})) Title();
}

void RecordManager::TabChenge(int tab) {
    if (tab == tab_ || tab < 0 || tab >= TabCount) return;
    // Set before SetValue, so that a call coming back for the same tab would stop at the check
    // above, and before Pager() is used below.
    tab_ = tab;
    tabButton->SetValue(tab);
    for (int i = 0; i < TabCount; ++i) recordScrollManager->At(i)->SetActive(i == tab);
    // Leaving -1 behind makes PageChenge see a change. With page 2 remembered, the slot goes to
    // -1, the pager is sent to 2, and PageChenge writes 2 back and refreshes the title. The scroll
    // has to come first, because UpdateLayout reads the pager's index.
    const int page = std::exchange(page_[tab], -1);
    PageChengeCall(page);
    PageChenge(page);
}

void RecordManager::PageChenge(int page) {
    // The pager's callback can report the page that TabChenge has just shown. Stopping here keeps
    // it from being rewound a second time.
    if (page == page_[tab_]) return;
    page_[tab_] = page;
    RecordPage* shown = Pager().content->At(page);
    Q_EMIT shown->rewound();
    topText->SetText(shown->Title());
    Pager().UpdateLayout();
}

void RecordManager::OpenDeleteDialog() {
    detaDeleteDialog->SetText(tabButton->Options()[tab_] +
                              "の戦績をすべて削除します。\n削除した戦績は元に戻せません。");
    detaDeleteDialog->SetActive(true);
}

void RecordManager::AllSaveDataDelete() {
    // Indexed by tab_, so the order has to follow Tab.
    constexpr std::array<void (*)(), TabCount> kDelete{
        RecordData::DeleteAllValue, RecordData::DeleteAllGetsureiKaiValue, RecordData::DeleteAllDailyValue};
    // Lives until the function returns, so the deletion runs within its lifetime.
    const RecordData::Batch batch;
    kDelete[tab_]();
    scene::SceneChange::FadeIn(scene::SceneName::Record);
}

void RecordManager::Title() {
    scene::SceneChange::FadeIn(scene::SceneName::Title);
}

}  // namespace online
