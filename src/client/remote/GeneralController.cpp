/*
 * Fetches the list of general entries from the server and spreads it over `Remote()` and the saved
 * data. `GeneralGet` counts the request and posts it; the answer is counted off and passed to
 * `Receive`, which applies the entries once and raises `ShowFlg`. `HasFailed` combines that flag
 * with the request counts kept in `Asking`, which the static methods share.
 */
#include "client/remote/GeneralController.h"

#include "client/request/Url.h"
#include "client/request/WebRequestExtensions.h"
#include "platform/Lasting.h"
#include "platform/Log.h"
#include "store/saved/SaveData.h"

namespace client {
namespace {

// Filled by position: title, message, then the rate, later and refuse buttons, so `string5` is the
// refuse label.
RateDialogTexts RateTexts(const GeneralDto& entry) {
    return {entry.string1, entry.string2, entry.string3, entry.string4, entry.string5};
}

void ApplyInduction(const GeneralDto& entry, RemoteSettings& settings) {
    settings.InductionKyokuEndCount = entry.int1;
    settings.InductionHelpCommentaryCount = entry.int2;
    settings.InductionTitle = entry.string1;
    settings.InductionMessage = entry.string2;
    settings.InductionInstall = entry.string3;
    settings.InductionActive = false;  // no element of the entry can say otherwise
    store::SaveData::SetMarketMahjongURL(entry.string4);
}

void ApplyLoginBonus(const GeneralDto& entry, RemoteSettings& settings) {
    settings.loginBonusActive = entry.int1 == 1;
    const QStringList days = entry.string1.split(LoginBonusDto::DataSplit);
    // The flag above is set in any case, but the list is replaced only when the bonus is on and
    // there are exactly seven days; otherwise the earlier list stays.
    if (!settings.loginBonusActive || days.size() != LoginBonusDto::DataLength) return;
    settings.mstLoginBonus.clear();
    for (const QString& day : days) settings.mstLoginBonus.push_back(LoginBonusDto::Parse(day));
}

// The meaning of `int1` or `string1` depends on the entry's id. An id outside the enum matches no
// case and changes nothing.
void Apply(const GeneralDto& entry, RemoteSettings& settings) {
    switch (static_cast<GeneralId>(entry.id)) {
        case GeneralId::Update:
            // `int2` is skipped: `int3` is the lower version and `int4` the force value. `DataSet`
            // also marks the notice as new.
            settings.update.DataSet(entry.string1, entry.string2, entry.int1, entry.int3, entry.int4);
            break;
        case GeneralId::RateDialog:
            settings.RateDialogShowCount = entry.int1;
            settings.RateDialogShowWin = entry.int2;
            settings.rateDialog = RateTexts(entry);
            break;
        // Goes to the preferences instead of `settings`, so it outlasts the run. `string2` is the
        // link and `string3` the English title.
        case GeneralId::ExitLink: ExitLink{entry.int1, entry.string1, entry.string2, entry.string3}.Save(); break;
        case GeneralId::InterstitialTimeOut: settings.TimeOut = static_cast<float>(entry.int1); break;
        case GeneralId::InterstitialInGames:
            settings.adNormalGameStartIndex = entry.int1;
            settings.adNormalGamePercent = entry.int2;
            settings.adDailyGamePercent = entry.int3;
            break;
        case GeneralId::DefectReport: settings.defectReportButtonActive = entry.int1 == 1; break;
        case GeneralId::InterstitialInReplays: settings.adtvStartPercent = entry.int1; break;
        case GeneralId::TutorialRecommend: settings.TutorialRecommendActive = entry.int1 == 1; break;
        case GeneralId::Induction: ApplyInduction(entry, settings); break;
        case GeneralId::TitleRateDialog:
            settings.TitleRateDialogShowCount = entry.int1;
            settings.rateDialog2 = RateTexts(entry);
            break;
        case GeneralId::TitleGetsureiKai:
            settings.TitleGetsureiKaiType = entry.int1;
            settings.TitleGetsureiKaiString = entry.string1;
            break;
        case GeneralId::VideoIcons:
            settings.VideoIcon_Title = entry.int1 == 1;
            settings.VideoIcon_Game = entry.int2 == 1;
            break;
        case GeneralId::VideoComment:
            // The flag needs a text as well, so an entry switched on with an empty comment stays
            // off.
            settings.VideoIcon_CommentFlag = entry.int1 == 1 && !entry.string1.isEmpty();
            settings.VideoIcon_CommentText = entry.string1;
            break;
        case GeneralId::LoginBonus: ApplyLoginBonus(entry, settings); break;
    }
}

/// The requests for the settings.
struct Asking {
    // A count and not a flag, since several screens may ask before the first answer comes.
    int underWay = 0;
    bool answered = false;
};

}  // namespace

bool GeneralController::HasFailed() {
    const Asking& asking = platform::Lasting<Asking>();
    // With two requests out and the first one failing, `underWay` is 1 and this is false; when the
    // second fails too it is 0 and this turns true. A new request makes it false again.
    return !ShowFlg() && asking.underWay == 0 && asking.answered;
}

void GeneralController::GeneralGet() {
    // Counted before posting, so that the callback has something to take off whenever it runs.
    ++platform::Lasting<Asking>().underWay;
    WebRequestExtensions::Post<GeneralJson>(Url::General("GetGeneralList"), {}, [](const auto& reply) {
        Asking& asking = platform::Lasting<Asking>();
        --asking.underWay;
        asking.answered = true;
        Receive(reply);
    });
}

void GeneralController::Receive(const std::optional<GeneralJson>& reply) {
    if (!reply) return platform::Log("通信エラー");
    const auto entries = Present(reply->generalList);
    // An empty list leaves `ShowFlg` down, so a later reply can still be applied. Once it is up,
    // further replies are ignored.
    if (entries.empty() || ShowFlg()) return;

    Remote().ShowFlg = true;
    for (const GeneralDto& entry : entries) Apply(entry, Remote());
    platform::Log("アプリ情報チェック");
}

}  // namespace client
