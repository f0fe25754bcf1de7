/*
 * Shows a list of rules pages or yaku and one entry in detail, using the same rows and controls
 * for both. The content type decides the entry count, the row texts and the detail view, so it has
 * to be set before anything is drawn. Enabling the panel loads the yaku, fills the rows and
 * returns to the list; selecting a row or turning a page sets the page number and then writes the
 * page.
 */
#include "shell/help/HelpManager.h"

#include <array>

#include "scene/Runtime.h"
#include "scene/orientation/DeviceOrientationDetector.h"
#include "services/advert/Banners.h"
#include "shell/help/HelpYakuRecords.h"

namespace shell {
namespace {

// Indexed by ShowsYaku(): false is 0, the rules, and true is 1, the yaku. The negated index names
// the other content.
constexpr std::array kHelpContentTypeStrings{"遊び方", "役一覧"};

/// In the order of the pages in ui/help/HelpRulesPage.qml.
constexpr std::array kHelpNodeStrings{
    "麻雀の牌と種類と遊び方", "和了(あがり)の形", "ツモとロンについて", "鳴きについて",     "ポン・チー・カンについて",
    "ドラと裏ドラについて",   "リーチについて",   "流局について",       "途中流局について",
};

struct PanelState {
    bool isOpen = false;
};

// Flag and banner change together, so IsOpen() and the banner agree.
void SetOpen(bool open) {
    platform::Lasting<PanelState>().isOpen = open;
    services::Banners::Instance().SetHelpOpen(open);
}

}  // namespace

void HelpContentNode::SetInfo(int entry, const QString& title, const QString& reading, const QString& badgeText) {
    index = entry;
    button->SetText(title + reading);
    SetTitle(title);
    SetReading(reading);
    // Tested on the original text: a double yakuman also ends this way, but its shortened badge
    // below doesn't.
    SetGrand(badgeText.endsWith("役満"));
    badge->SetText(badgeText == "ダブル役満" ? "役満×2" : badgeText);
}

HelpManager::HelpManager() {
    reverseTypeButton->OnClick([this] { ChengeContentType(); });
    previousButton->OnClick([this] { HelpPageChenge(-1); });
    nextButton->OnClick([this] { HelpPageChenge(1); });
    closeInnerButton->OnClick([this] { CloseInnerHelp(); });
}

bool HelpManager::IsOpen() {
    return platform::Lasting<PanelState>().isOpen;
}

void HelpManager::Open(HelpContentType type) {
    // Set before the panel is activated, because OnEnable() fills the rows by this type.
    helpContentType = type;
    SetActive(true);
}

void HelpManager::OnEnable() {
    SetOpen(true);
    // Has to come before the rows are made, as the yaku count is the size of this list.
    LoadHelpYakuModel();
    NodeCreate();
    TypeChengeUpdate();
}

void HelpManager::OnDisable() {
    SetOpen(false);
}

void HelpManager::ChengeContentType() {
    helpContentType = ShowsYaku() ? HelpContentType::help : HelpContentType::yakuInfo;
    NodeCreate();
    TypeChengeUpdate();
    // Sent only for a switch made inside the panel; opening it by type sends nothing, as the
    // caller already knows the type.
    Q_EMIT contentTypeChanged();
}

int HelpManager::EntryCount() const {
    return static_cast<int>(ShowsYaku() ? helpYakuModelList.size() : kHelpNodeStrings.size());
}

void HelpManager::LoadHelpYakuModel() {
    // Parsed once per panel and kept through later openings.
    if (!helpYakuModelList.empty()) return;
    for (const QString& record : HelpYakuModelDataStrings()) helpYakuModelList.emplace_back(record);
}

void HelpManager::NodeCreate() {
    // Rows are added when short and never removed. After a longer yaku list, the nine rules pages
    // reuse the first nine rows and the rest are hidden.
    while (nodeList->Count() < EntryCount()) {
        HelpContentNode* node = nodeList->Add();
        // Connected once, when the row is made. The row's index is read at the click, so refilling
        // the row needs no new connection.
        node->button->OnClick([this, node] { NodeSelect(*node); });
    }
    for (int i = 0; i < nodeList->Count(); ++i) nodeList->At(i)->SetActive(i < EntryCount());
    for (int i = 0; i < EntryCount(); ++i) {
        if (ShowsYaku()) {
            const HelpYakuModel& yaku = helpYakuModelList[i];
            nodeList->At(i)->SetInfo(i, yaku.kanjiName, "(" + yaku.katakanaName + ")", yaku.menzenInfo);
        } else {
            nodeList->At(i)->SetInfo(i, kHelpNodeStrings[i], {}, QString::number(i + 1));
        }
    }
}

void HelpManager::TypeChengeUpdate() {
    typeText->SetText(kHelpContentTypeStrings[ShowsYaku()]);
    reverseTypeButton->SetText(kHelpContentTypeStrings[!ShowsYaku()]);
    CloseInnerHelp();
}

void HelpManager::OpenInner(int index) {
    // An index outside the current content is ignored, which keeps the lookups in PageWrite() in
    // range.
    if (index < 0 || index >= EntryCount()) return;
    SetNowPage(index);
    PageWrite();
    innerRoot->SetActive(true);
    scrollObje->SetActive(false);
    pageRoot->SetActive(!ShowsYaku());
    helpYakuModelNode->SetActive(ShowsYaku());
}

void HelpManager::HelpPageChenge(int plus) {
    const int turned = NowPage() + plus;
    // With nine pages, -1 from page 0 gives 8, and +1 from page 8 gives 9, which becomes 0.
    SetNowPage(turned < 0 ? EntryCount() - 1 : turned >= EntryCount() ? 0 : turned);
    PageWrite();
}

void HelpManager::PageWrite() {
    if (ShowsYaku()) helpYakuModelNode->SetInfo(helpYakuModelList[NowPage()]);
    // The title stays empty for a yaku, whose details go to its own node.
    pageTitle->SetText(ShowsYaku() ? "" : kHelpNodeStrings[NowPage()]);
    page->SetText(QString("%1/%2").arg(NowPage() + 1).arg(EntryCount()));
}

void HelpManager::CloseInnerHelp() {
    // Hides both detail views whichever was open, so the next entry starts from a known state.
    pageRoot->SetActive(false);
    helpYakuModelNode->SetActive(false);
    innerRoot->SetActive(false);
    scrollObje->SetActive(true);
}

}  // namespace shell
