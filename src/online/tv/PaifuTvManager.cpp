/*
 * Fills the list of replays for the present tab and starts the one that the user confirms. Outside
 * the help, opening a tab draws what is held for it and asks the server only if nothing is; the
 * reply is stored first and the rows are then drawn again. Each drawing filters the hands anew and
 * passes them to reused rows, which call back for their yaku label and, on a click, for the
 * confirmation. The chosen tab and the replies are kept outside the object, so a list made later
 * in the run finds them.
 */
#include "online/tv/PaifuTvManager.h"

#include <QSet>

#include "online/event/EventRequests.h"
#include "online/tv/LocalTvData.h"
#include "platform/Links.h"
#include "platform/Platform.h"
#include "round/table/MahjongManager.h"
#include "scene/Runtime.h"
#include "scene/change/SceneChange.h"
#include "scene/helpers/ApplicationExtensions.h"
#include "scene/helpers/WhileAlive.h"
#include "store/saved/SaveData.h"

namespace online {
namespace {

using client::PaifuPicUpDto;
using client::PaifuPicUpJson;
using client::WebRequestExtensions::Post;
using rules::YakuName;
using TvTabType = PaifuTvManager::TvTabType;

// In the order of `TvTabType`. The length also sizes `held`, so a new tab needs an entry here and
// in `emptyTabDetails`.
constexpr std::array tabDesStrings = {
    "皆様のプレイされた牌譜の中から厳選された高得点局を随時配信しております。",
    "皆様のプレイされた牌譜の中から厳選された様々な局を随時配信しております。",
};

/// What a tab lists, for when it lists nothing yet. A tab is fetched once a run, so a new hand shows at the next start.
constexpr std::array emptyTabDetails = {
    "対局で満貫以上の点数で和了した局は、\n次回の起動から配信されます。\n"
    "役ごとのお手本は、ヘルプの「役動画」で見られます。",
    "対局で和了した局は、次回の起動から役ごとに配信されます。\n役満の局は「高得点」に並びます。\n"
    "役ごとのお手本は、ヘルプの「役動画」で見られます。",
};

struct TvState {
    TvTabType tab = TvTabType::yaku;
    /// A tab is fetched once a run.
    std::array<std::optional<PaifuPicUpJson>, tabDesStrings.size()> held;
    bool VersionWaringFlag = true;
};

TvState& State() {
    return platform::Lasting<TvState>();
}

int Index(TvTabType tab) {
    return static_cast<int>(tab);
}

// Empty until a request has succeeded. A reply without hands is held too, and is not asked for
// again.
std::optional<PaifuPicUpJson>& Held(TvTabType tab) {
    return State().held.at(Index(tab));
}

/// A win that owes its first yaku to chance teaches nothing about building a hand.
bool IsByChance(const QString& filterYaku) {
    // A flag's position is the yaku's number: "001" means yaku 2. Without a flag the result is -1,
    // which falls outside the range, so the hand stays.
    const auto first = static_cast<YakuName>(filterYaku.indexOf('1'));
    return first >= YakuName::RinshanKaiho && first <= YakuName::Chankan;
}

}  // namespace

PaifuTvManager::PaifuTvManager(bool commentaryMode) : commentaryMode(commentaryMode) {
    backButton->OnClick([this] { Title(); });
    tabButtons->OnChoose([this](int tab) { TabChenge(static_cast<TvTabType>(tab)); });
    moreTvNode->OnClick([this] { TvMoreView(); });
    marketButton->OnClick([this] { OpenMarket(); });
    marketButton->SetActive(platform::IsWebLink(store::SaveData::MarketURL()));
    decisionButton->OnClick([this] { DecisionNode(); });
}

int PaifuTvManager::GetPlatformIndex() {
    return PlayerId::kThisPlatform;
}

TvTabType PaifuTvManager::TVTabType() {
    return State().tab;
}

void PaifuTvManager::OnEnable() {
    if (commentaryMode) {
        ShowList();
    } else {
        GetPaifuPicUpReceive();
    }
    TabLayoutUpdate();
}

// In the help, the back key is the hub's.
void PaifuTvManager::Update() {
    // The back key closes one dialog at a time and leaves the screen only when none was open.
    if (!commentaryMode && scene::Inputs().back && !CloseDialog()) Title();
}

void PaifuTvManager::TabChenge(TvTabType tab) {
    // The new tab is stored before the comparison, so that `Tab()` already answers with it below.
    // Choosing the same tab again does nothing.
    if (std::exchange(State().tab, tab) == tab) return;
    GetPaifuPicUpReceive();
    TabLayoutUpdate();
}

void PaifuTvManager::TabLayoutUpdate() {
    tabButtons->SetValue(Index(Tab()));
    tabDesInfo->SetText(tabDesStrings.at(Index(Tab())));
}

void PaifuTvManager::TvMoreView() {
    GetPaifuPicUpReceive();
}

void PaifuTvManager::GetPaifuPicUpReceive() {
    const TvTabType tab = Tab();
    // Set before `ShowList`, which reads it to hold back the empty notice while an answer is
    // awaited.
    loadingDialog->SetActive(!Held(tab));
    ShowList();
    if (Held(tab)) return;

    // The tab is captured because the user may have moved to another by the time the answer comes.
    const auto show = scene::WhileAlive(this, [this, tab](bool good) { Receive(tab, good); });
    Post<PaifuPicUpJson>(client::Url::TVPicup("GetPaifuPicUp"), {{"tableIndex", Index(tab)}},
                         [tab, show](const std::optional<PaifuPicUpJson>& reply) {
                             // Stored outside the guarded callback, so a reply is kept even when
                             // the list is gone or shows another tab. A failure stores nothing,
                             // which lets the next visit to the tab ask again.
                             if (reply) Held(tab) = reply;
                             show(reply.has_value());
                         });
}

void PaifuTvManager::Receive(TvTabType tab, bool good) {
    // Of two requests for one tab, the first answer counts: a later one would change the rows under the user's finger.
    if (tab != Tab() || !loadingDialog->IsActive()) return;
    // Must be off before `ShowList`, or an empty list would show no notice.
    loadingDialog->SetActive(false);
    errorDialog->SetActive(!good);
    ShowList();
}

void PaifuTvManager::ShowList() {
    const std::optional<PaifuPicUpJson>& held = Held(Tab());
    if (commentaryMode) {
        CreateNodeFromTwoJson(platform::Lasting<LocalTvData>().paifuPicUpJson, held.value_or(PaifuPicUpJson()));
    } else {
        NodeCreate(held.value_or(PaifuPicUpJson()));
    }
    // After a failed request the button stays, so that the user can try again.
    moreTvNode->SetActive(commentaryMode && !held);
    // `held` tells the two causes apart: it is empty after a failure, but set when a reply merely
    // had no row to show.
    emptyNotice->SetText(held ? "配信中の牌譜はまだありません" : "牌譜を読み込めませんでした");
    emptyDetail->SetText(held ? emptyTabDetails.at(Index(Tab())) : "タブを切り替えると、もう一度読み込みます。");
    // Spare rows stay in the list switched off, so its length says nothing; this has to come after
    // the rows are set up.
    emptyNotice->SetActive(!loadingDialog->IsActive() && std::ranges::none_of(nodeList->All(), &PaifuTvNode::IsActive));
}

void PaifuTvManager::CreateNodeFromTwoJson(const PaifuPicUpJson& first, const PaifuPicUpJson& second) {
    // The order matters: `NodeCreate` keeps the first of two equal hands, and earlier rows choose
    // their labels first.
    std::vector<PaifuPicUpDto> rows = client::Present(first.paifuPicUpList);
    std::ranges::copy(client::Present(second.paifuPicUpList), std::back_inserter(rows));
    NodeCreate({{}, client::ToRows(rows)});
}

void PaifuTvManager::NodeCreate(const PaifuPicUpJson& json) {
    // Labels are given out afresh in each drawing. Left as they were, the yaku of the last drawing
    // would all count as taken.
    tvYakuIndex.clear();
    QSet<QString> hashes;
    int used = 0;
    for (const PaifuPicUpDto& dto : client::Present(json.paifuPicUpList)) {
        game::ReproductionKyokuData record;
        // `Admits` comes after `Load`, so a hand that can't be loaded never raises the version
        // warning.
        if (record.Load(dto.data) != 0 || !Admits(dto) || hashes.contains(dto.ToHash())) continue;
        hashes << dto.ToHash();
        record.paifuPicUpDto = {.han = dto.han, .fromHelp = commentaryMode};
        if (Tab() == TvTabType::highPoint) record.userName = dto.userName;

        PaifuTvNode* node = used < nodeList->Count() ? nodeList->At(used) : nodeList->Add();
        // `SetUp` may refuse the hand. The row is then switched off but keeps its place until the
        // next drawing.
        node->SetActive(node->SetUp(*this, dto, std::move(record), IsSaw(dto)));
        ++used;
    }
    for (; used < nodeList->Count(); ++used) nodeList->At(used)->SetActive(false);
}

bool PaifuTvManager::Admits(const PaifuPicUpDto& dto) {
    const int order = scene::ApplicationExtensions::CompareVersion(dto.ver, platform::ThisDevice().version);
    // The flag is the second operand, so only a hand newer than the app uses it up. However many
    // such hands there are, the warning opens once.
    if (order > 0 && std::exchange(State().VersionWaringFlag, false)) versionWaringDialog->SetActive(true);
    if (order > 0 || order == scene::ApplicationExtensions::kNotAVersion) return false;
    return !(commentaryMode && IsByChance(dto.filterYaku));
}

std::optional<YakuName> PaifuTvManager::ChooseLabel(QStringView filterYaku) {
    std::optional<YakuName> highest;
    // Runs from the last flag down to 0, within both the text and the known yaku. Take three rows
    // with "0110": the first gets yaku 2, the second finds 2 taken and gets 1, and the third finds
    // both taken and falls back to 2. Without any flag the result is empty.
    for (auto number = std::min<qsizetype>(filterYaku.size(), rules::kYakuCount); number-- > 0;) {
        if (filterYaku[number] != '1') continue;
        const auto yaku = static_cast<YakuName>(number);
        if (!std::ranges::count(tvYakuIndex, yaku)) return tvYakuIndex.emplace_back(yaku);
        if (!highest) highest = yaku;
    }
    return highest;
}

void PaifuTvManager::SelectNode(PaifuTvNode& node) {
    selectNode = &node;
    OpenConfirmationDialog();
}

void PaifuTvManager::OpenConfirmationDialog() {
    if (!selectNode) return;
    confirmation->CopyFrom(*selectNode);
    confirmationDialog->SetActive(true);
}

void PaifuTvManager::DecisionNode() {
    if (!selectNode) return;
    // Marked on the device at once, whatever becomes of the request below.
    SetSaw(selectNode->Dto());
    Post<PaifuPicUpJson>(client::Url::TVPicup("InsertTvWatchHistory"),
                         {UserField(),
                          {"paifuPicupId", selectNode->Dto().id},
                          PlatformField(GetPlatformIndex()),
                          {"tableIndex", Index(Tab())}},
                         [](const auto& reply) {
                             // The outcome is only logged. The handler captures nothing, so it may
                             // run after this list is gone.
                             platform::Log(reply ? "InsertTvWatchHistory success" : "InsertTvWatchHistory failure");
                         });

    // The hand and the play mode are set before the change to the game scene is started.
    game::ReproductionManager::Data() = selectNode->Data();
    game::MahjongManager::InitializeReproductionPlayMode(selectNode->Data());
    game::ReproductionManager::SetMode(game::ReproductionManageType::Play);
    scene::SceneChange::FadeIn(scene::SceneName::Game);
}

QString PaifuTvManager::SawKey(const PaifuPicUpDto& dto) const {
    // The tab is part of the key, so a hand watched on one tab is not marked on the other. The
    // help counts as the yaku tab and shares its marks.
    return dto.SavePrefs() + QString::number(Index(Tab()));
}

bool PaifuTvManager::IsSaw(const PaifuPicUpDto& dto) const {
    return platform::Prefs().GetFlag(SawKey(dto));
}

void PaifuTvManager::SetSaw(const PaifuPicUpDto& dto) const {
    platform::Prefs().SetFlag(SawKey(dto), true);
}

bool PaifuTvManager::CloseDialog() {
    return IsLive() && scene::Dialog::CloseFirst({errorDialog, versionWaringDialog, confirmationDialog});
}

void PaifuTvManager::OpenMarket() {
    platform::OpenWebLink(store::SaveData::MarketURL());
}

void PaifuTvManager::Title() {
    scene::SceneChange::FadeIn(scene::SceneName::Title);
}

}  // namespace online
