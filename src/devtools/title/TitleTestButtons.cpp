/*
 * Puts a card of developer commands on the title and ties each button to a test call into the
 * store, the network, the notifications or the platform. The constructor does all the wiring. The
 * outcome label is shared: a click writes the button's name there, and the reply to a defect
 * report replaces it later. Commands that need a fresh title end in ReloadTitle.
 */
#include "devtools/title/TitleTestButtons.h"

#include <QUrlQuery>
#include <iostream>

#include "client/request/Url.h"
#include "client/user/User.h"
#include "devtools/Commands.h"
#include "devtools/probes/Oru_Test.h"
#include "online/tournament/GetsureiKaiManager.h"
#include "platform/Links.h"
#include "services/notification/LocalNotification.h"
#include "shell/tutorial/TutorialManager.h"
#include "store/debug/MahjongDebugManager.h"
#include "store/media/SpriteManager.h"
#include "store/saved/SaveData.h"

namespace devtools {

TitleTestButtons::TitleTestButtons(shell::TitleManager& title) : title_(title) {
    title.exitObjectList.push_back(card);
    openButton->OnClick([this] { card->SetActive(true); });
    offButton->OnClick([this] { DebugModeOff(); });
    const auto replay = [this] {
        // The card is closed before the replay starts, so it does not lie over it.
        card->SetActive(false);
        title_.ReproductionPlay();
    };
    AddCommands(*buttons, {{"1局で終局にする", [this] { Test_FastKyokuEnd(); }},
                           {"テスト牌譜を再生", replay},
                           {"ボーナスを初日に", [this] { Test_ResetLoginBonus(); }},
                           {"不具合報告を送る", [this] { Test_DefectReportSend(); }},
                           {"入門の進捗を送る", [this] { Test_UpdateTutorialProgress(1); }},
                           {"5秒後に通知", [this] { TestLocalNotification(); }},
                           {"月例会の参加を送る", online::GetsureiKaiManager::TestEntry},
                           {"月例会の結果を送る", online::GetsureiKaiManager::TestResult},
                           {"リファラ付きストア", [this] { Test_Referrer(); }},
                           {"ログに出力", [this] { TestAA(); }},
                           {"組合せを出力", [] { Oru_Test::Main(std::cout); }},
                           {"メッシュを表示", [this] { meshTest->SetActive(!meshTest->IsActive()); }}});
    // This has to follow AddCommands, since it goes through the finished list; a button added
    // later would not report its click.
    for (scene::Button* button : buttons->All()) {
        button->OnClick([this, button] { outcome->SetText("実行しました：" + button->Text()); });
    }
}

TestS2::Texture TitleTestButtons::SampleTexture() {
    return {store::SpriteManager::HaiFront().Face(static_cast<int>(rules::HaiType::Pinzu), 4, false), {300, 400}};
}

// The card is closed by hand because the title can stay on screen when the scene change is not
// carried through.
void TitleTestButtons::ReloadTitle() {
    card->SetActive(false);
    title_.SceneChenge(scene::SceneName::Title);
}

// The title stays when the user backs out of the resume offer, so the buttons go at once.
void TitleTestButtons::DebugModeOff() {
    // A reference to the shared switches, so the assignment resets all of them to their defaults,
    // FastKyokuEnd included. DebugMode is then set apart, which makes the result independent of
    // its default.
    store::DebugSwitches& debug = store::Debug();
    debug = {};
    debug.DebugMode = false;
    SetActive(false);
    ReloadTitle();
}

void TitleTestButtons::Test_DefectReportSend() {
    using Reply = client::MessagePackObjectBase;
    const client::Form form{{"generateId", client::User::GenerateId()},
                            {"ver", platform::ThisDevice().version},
                            {"description", "説明だよ"},
                            {"data", "データだよ"}};
    // The reply can come after the title is gone. The QPointer is null by then, and the word goes
    // to the log alone.
    const auto report = [label = QPointer(outcome)](const std::optional<Reply>& reply) {
        // Success takes both a reply and an empty error text in it.
        const QString word = reply && reply->error.isEmpty() ? "success" : "failure";
        platform::Log(word);
        if (label) label->SetText("不具合報告：" + word);
    };
    client::WebRequestExtensions::Post<Reply>(client::Url::History("InsertDefectReport"), form, report);
}

void TitleTestButtons::Test_UpdateTutorialProgress(int progress) {
    shell::TutorialManager::UpdateTutorialProgress(progress);
}

void TitleTestButtons::TestAA() {
    platform::Log("aa");
}

void TitleTestButtons::TestLocalNotification() {
    services::LocalNotification::Instance().SetNotification(true);
}

void TitleTestButtons::Test_ResetLoginBonus() {
    store::SaveData::ResetLoginBonus();
    ReloadTitle();
}

void TitleTestButtons::Test_FastKyokuEnd() {
    // Without debug mode the switch is left as it is.
    if (store::Debug().DebugMode) store::Debug().FastKyokuEnd = true;
}

void TitleTestButtons::Test_Referrer() {
    QUrl link(platform::Config().Text("Links/market"));
    if (link.isEmpty()) return platform::Log("Links/market is not configured");
    // Starting from the link's own query keeps its parameters: one that ends in ?id=a becomes
    // ?id=a&referrer=b.
    QUrlQuery query(link);
    query.addQueryItem("referrer", platform::Config().Text("Developer/testReferrer"));
    link.setQuery(query);
    platform::OpenWebLink(link.toString(QUrl::FullyEncoded));
}

}  // namespace devtools
