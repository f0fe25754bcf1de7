/*
 * Drives the dialogs and services around the game: prompts for updates, news, reviews and another
 * app, adverts, support mail and the deletion of the account. Published settings, links and
 * counters are put in place before Launch, so that the prompts come up at a known moment.
 * FakeServer answers the requests a test names, and the virtual device records opened links and
 * the wish to quit. The tests then close one prompt after another, which also checks their order.
 */
#include "server/LocalServer.h"
#include "services/SupportDialogs.h"
#include "services/TableServices.h"
#include "services/TitlePrompts.h"
#include "services/advert/AdVideo.h"
#include "shell/settings/SettingManager.h"
#include "store/saved/SaveData.h"
#include "support/app/TableStories.h"
#include "support/client/ClientTest.h"
#include "tour/driver/Tour.h"

using namespace services;
using client::GeneralDto;
using scene::SceneName;

namespace {

/// Always turns the tutorials' recommendation off, which would lie over the title.
void Publish(FakeServer& fake, std::vector<GeneralDto> settings = {}) {
    // The list is taken by value, so the entry can be added here and a caller passes only what its
    // test is about.
    settings.push_back({.id = 8});
    fake.Answer("GetGeneralList", client::GeneralJson{.generalList = client::ToRows(settings)});
}

// Goes before Launch in the tests that expect prompts leading to a store.
void LinkToTheStore() {
    platform::Config().Set("Links/market", "https://store.test/this");
    platform::Config().Set("Links/fullEdition", "https://store.test/full");
}

}  // namespace

// Several prompts are due at once, and each must wait until the one before it is closed: update,
// news, review, invitation.
TEST_P(Tour, PromptsOfTheTitle) {
    LinkToTheStore();
    FakeServer fake(device);
    // Version 99.0.0 is far above the running one, which makes the update prompt due.
    Publish(fake, {{.id = 1,
                    .int1 = 1,
                    .string1 = "99.0.0",
                    .string2 = "新しいバージョンが公開されました。\n<b>役の解説</b>が増えています。"}});
    const client::IncentiveDto incentive{.spot = 1,
                                         .active = true,
                                         .title = "春の大会のお知らせ",
                                         .message = QString("今月は特別ルールの大会を開催しています。").repeated(6),
                                         .textOk = "詳しく見る",
                                         .textNg = "今は見ない",
                                         .url = "https://news.test/"};
    fake.Answer("GetIncentiveList", client::IncentiveJson{.incentiveList = {{incentive}}});
    store::SaveData::AppTitleRateCount.Set(2);
    InductionMahjongDialog::InductionMahjongPlayCount.Set(10);
    Launch();

    Shot("prompt-update");
    Tap(Find<MarketInduction>().closeButton);
    Shot("prompt-incentive");
    Tap("詳しく見る");
    // ElementsAre also fails if anything besides this link has been opened.
    EXPECT_THAT(device.virtualDevice->opened, testing::ElementsAre(QUrl("https://news.test/")));
    Shot("prompt-review");
    Tap("しない");
    // The refusal is remembered; with this flag at 1 the review question stays away from the
    // title.
    EXPECT_EQ(store::SaveData::AppRateFlg(), 1);
    Shot("prompt-invitation");
    // The first Back closes the invitation, and only the next one asks about leaving the app.
    PressBack();
    EXPECT_FALSE(IsShown("挑戦する"));
    PressBack();
    Shot("prompt-exit");
}

TEST_P(Tour, PromptOfAForcedUpdateAndTheExit) {
    LinkToTheStore();
    FakeServer fake(device);
    // Differs from the optional update by int4. The label in the second entry holds a backslash
    // and an n as two characters, not a line break.
    Publish(fake, {{.id = 1, .int1 = 1, .int4 = 1, .string1 = "99.0.0", .string2 = "更新があります"},
                   {.id = 3, .int1 = 1, .string1 = "ほかの\\nアプリ", .string2 = "https://apps.test/"}});
    Launch();
    Shot("prompt-update-forced");
    // Back does not close a forced update but puts the exit question over it. Answering no leads
    // back to the update, and yes quits.
    PressBack();
    Shot("prompt-exit-link");
    Tap("いいえ");
    EXPECT_TRUE(IsShown("更新する"));
    PressBack();
    Tap("はい");
    EXPECT_TRUE(device.virtualDevice->quitAsked);
}

TEST_P(Tour, PromptInTheHelp) {
    LinkToTheStore();
    // One short of ten, so that opening the help is the visit that brings the invitation.
    InductionMahjongDialog::InductionMahjongSceneCount.Set(9);
    Launch();
    Open(SceneName::Commentary);
    Shot("prompt-invitation");
    PressBack();
    EXPECT_FALSE(IsShown("挑戦する"));
    // Back has closed the invitation without leaving the scene under it.
    EXPECT_EQ(app->Runtime().ActiveScene(), SceneName::Commentary);
}

TEST_P(Tour, PromptsOfTheTable) {
    LinkToTheStore();
    FakeServer fake(device);
    Publish(fake, {{.id = 5, .int1 = 2, .int2 = 100}, {.id = 12, .int1 = 1, .int2 = 1}});
    store::SaveData::AppRateCount.Set(2);
    // The game finished below is the tenth, which makes the invitation due.
    InductionMahjongDialog::InductionMahjongPlayCount.Set(9);
    Launch();
    // The fourth and last hand is won by a draw, so that one win leads through the advert to the
    // final result.
    stories::Stage({.hands = {"123m456p789s1122z"}, .moves = ". +1z tsumo", .userFan = rules::Fan::Nan, .kyoku = 4});
    Open(SceneName::Game);
    ASSERT_TRUE(RunUntil([&] { return IsShown("callTsumoAgari"); }));
    RunFor(0.5);
    Tap("callTsumoAgari");

    auto& interstitial = Find<AdInterstitialLoadManager>();
    ASSERT_TRUE(RunUntil([&] { return interstitial.adloadingObject->IsActive(); }));
    Shot("advert-loading", 1);
    Shot("advert-interstitial", 0.8);
    Shot("advert-banner", 2);
    EXPECT_TRUE(IsShown("広告枠（見本）"));
    Tap("次へ");
    Shot("prompt-invitation");
    EXPECT_EQ(IsShown("広告枠（見本）"), app->Portrait()) << "in landscape the banner comes only with a win";
    Tap("閉じる");
    Tap("最終結果へ");
    // Waits out the reveal of the results and a second more, since the rewards can be closed only
    // when they are there.
    RunFor(online::AfterGame::kRevealSeconds + 1);
    auto& afterGame = Find<online::AfterGame>();
    EXPECT_FALSE(IsShown("いいえ")) << "the rewards come first";
    Tap(afterGame.rewardsCloseButton);
    RunFor(2);
    Tap(afterGame.calendarManager->closeButton);
    Shot("prompt-question");
    Tap("いいえ");
    auto& question = Find<SecondRateDialog>();
    Type(question.inputField, "牌がもう少し大きいとうれしいです。");
    Shot("prompt-feedback");
    Tap(question.sendButton);
    Shot("prompt-thanks");
    Tap(question.closeButton);

    // Exactly one row each: the feedback and the hand have arrived, and neither was stored twice.
    for (const char* query : {"SELECT * FROM feedback", "SELECT * FROM hand_results"}) {
        EXPECT_EQ(app->LocalServer()->Db().Query(query).size(), 1) << query;
    }
    // The macro is a string literal that the compiler joins with its neighbours. value(0) gives an
    // empty value if nothing was sent, so the check fails instead of reading past the end.
    EXPECT_TRUE(fake.Sent("InsertPaifu").value(0).contains("&ver=" MIRUTEO_VERSION "&description="));
}

TEST_P(Tour, SupportMail) {
    Launch();
    Open(SceneName::Setting);
    Tap("その他");
    Tap(Find<shell::SettingManager>().contactButton);
    Shot("contact-unavailable");
    PressBack();

    // The address is read when the button is tapped: setting it while the app runs is enough to
    // get the form.
    device.configuration.Set("Support/address", "help@example.test");
    Tap(Find<shell::SettingManager>().contactButton);
    auto& form = Find<ContactManager>();
    Tap(form.sendButton);
    Shot("contact-error");
    Type(form.gmailInputField, "taro");
    Tap(form.dropdown);
    Shot("contact-category");
    Tap("その他");
    Tap(form.sendButton);
    // The category picked from the list must turn up in the mail that the device is asked to open.
    EXPECT_TRUE(device.virtualDevice->opened.at(0).toString().contains("【その他】"));
}

TEST_P(Tour, SupportAccountDeletion) {
    Launch();
    Open(SceneName::Setting);
    Tap("その他");
    auto& deletion = Find<AccountDeletionManager>();
    // Used twice, for a deletion that fails and one that succeeds. The last button takes no input
    // at first, and the 2.2 seconds of the picture let that time pass.
    const auto confirm = [&] {
        Tap(Find<shell::SettingManager>().accountDeletionButton);
        Shot("deletion-question");
        Tap(deletion.startYesButton);
        EXPECT_FALSE(deletion.deleteButton->button->TakesInput());
        Shot("deletion-confirmation", 2.2);
        Tap(deletion.deleteButton->button);
    };
    {
        FakeServer fake(device);
        // The answer is held back until it is written through this pointer, which gives time to
        // press Back and take a picture while the request is under way.
        const auto slow = fake.Respond("AccountDeletion", {});
        confirm();
        PressBack();
        Shot("deletion-waiting");
        *slow = {true, 503, "Service Unavailable"};
        Shot("deletion-failed");
        Tap(deletion.errorCloseButton);
    }
    // The fake server is gone with its block, so this request gets a real answer, and the deletion
    // can be tried again after a failure.
    confirm();
    Shot("deletion-complete");
    Tap(deletion.quitButton);
    EXPECT_TRUE(device.virtualDevice->quitAsked);
}

TEST_P(Tour, AdvertVideo) {
    Launch();
    RewardedVideo::Instance().UseAdVideo = true;
    ASSERT_TRUE(RunUntil(RewardedVideo::VideoReadey));
    // Declared before the video starts, because the callback holds a reference to it.
    int rewards = 0;
    RewardedVideo::ShowVideo([&] { ++rewards; });
    Shot("advert-video", 2.2);
    Tap(app->Adverts()->fullScreen->closeButton);
    // Closing the video early must earn nothing, not even some seconds later.
    RunFor(5);
    EXPECT_EQ(rewards, 0);
}
