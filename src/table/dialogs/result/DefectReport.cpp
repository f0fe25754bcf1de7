/*
 * Posts the user's description of a fault together with the data about the hand, and answers with
 * a toast. The send button closes the form at once; the reply comes later and decides whether the
 * written text is cleared or kept.
 */
#include "table/dialogs/result/DefectReport.h"

#include "client/request/Url.h"
#include "client/user/User.h"
#include "round/table/MahjongManager.h"
#include "scene/orientation/DeviceOrientationDetector.h"
#include "store/media/SoundManager.h"
#include "store/saved/SaveData.h"
#include "table/dialogs/notice/NoticeDialog.h"

namespace table {
namespace {

/// What it takes to see the fault again; empty in a replay.
QString ReportData() {
    namespace SaveData = store::SaveData;
    if (!game::ReproductionManager::IsRecord()) return {};
    const game::GameState& state = game::MahjongManager::State();
    const auto flag = [](const char* name, bool on) { return QString(name) + (on ? " : true" : " : false"); };
    // Lines without a name can be told apart only by their order, so a hand outside the daily mode
    // still leaves an empty line in its place.
    const QStringList lines{
        game::ReproductionManager::Data().GetStringFormat(),
        state.DebugSendString,
        state.DailyGameMode ? "一局戦" : "",
        QString("Horizontal : ") + (scene::DeviceOrientationDetector::Horizontal() ? "横" : "縦"),
        QString("nakiSkipMode:") + (SaveData::NakiSkip() ? "True" : "False"),
        flag("bgm", !store::SoundManager::Mute::Bgm()),
        flag("se", !store::SoundManager::Mute::Se()),
        flag("nakiStayKawa", SaveData::NakiHaiStayKawa()),
        flag("doraMark", SaveData::DoraMark()),
        flag("tsumoGiriMark", SaveData::TsumoGiriMark()),
        flag("shantenDisplay", SaveData::ShantenDisplay()),
        flag("SafePai", SaveData::SafePai()),
    };
    return lines.join('\n') + '\n';
}

}  // namespace

DefectReport::DefectReport() {
    cancelButton->OnClick([this] { SetActive(false); });
    sendButton->OnClick([this] {
        DefectReportSend();
        SetActive(false);
    });
}

void DefectReport::DefectReportSend() {
    const client::Form form{{"generateId", client::User::GenerateId()},
                            {"ver", platform::ThisDevice().version},
                            {"description", defectReportInputField->Text()},
                            {"data", ReportData()}};
    // The reply may come after the form or the whole table is gone, so the form is held weakly and
    // the notice dialog is looked up afresh. The outcome is logged in either case.
    const auto report = [self = QPointer(this)](const std::optional<client::MessagePackObjectBase>& reply) {
        // No reply at all counts as a failure, as does one that carries an error.
        const bool sent = reply && reply->error.isEmpty();
        platform::Log(sent ? "success" : "failure");
        if (!self || !NoticeDialog::Instance()) return;
        // After a failure the text stays, to be sent again.
        if (sent) self->defectReportInputField->SetText({});
        NoticeDialog::Instance()->SetUp(sent ? "ご報告ありがとうございました" : "報告を送信できませんでした");
    };
    client::WebRequestExtensions::Post<client::MessagePackObjectBase>(client::Url::History("InsertDefectReport"), form,
                                                                      report);
}

}  // namespace table
