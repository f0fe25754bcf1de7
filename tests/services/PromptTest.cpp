/*
 * Walks the prompts for rating, feedback, updates, exit links and invitations through the
 * occasions on which they may appear. VisitTitle serves the general settings, loads the title
 * scene and mounts its prompts; Invitations mounts the invitation repeatedly at one place and
 * records each result. The prompts keep their counts in saved data, so what one visit does decides
 * the next, while Relaunch starts a new run on the same device.
 */
#include "client/user/User.h"
#include "services/TitlePrompts.h"
#include "store/saved/SaveData.h"
#include "support/client/ClientTest.h"

using namespace services;
using client::GeneralDto;
using client::Remote;
using Place = InductionMahjongDialog::Place;
namespace SaveData = store::SaveData;

class Prompts : public ClientTest {
protected:
    Prompts() {
        device.configuration.Set("Links/market", "market://details?id=test");
        device.configuration.Set("Links/fullEdition", "market://details?id=full");
    }

    TitlePrompts& VisitTitle(const std::vector<GeneralDto>& settings = {{}}) {
        // The answer is set before the scene loads, because the prompts receive it during the
        // steps below.
        fake.Answer("GetGeneralList", client::GeneralJson{.generalList = client::ToRows(settings)});
        runtime->Load(scene::SceneName::Title);
        Step();
        auto& prompts = Mount<TitlePrompts>();
        Step(4);
        return prompts;
    }
    /// One character for each occasion.
    std::string Invitations(Place place, int occasions) {
        std::string shown;
        while (occasions-- > 0) shown += Mount<InductionMahjongDialog>(place).dialog->IsActive() ? 'X' : '.';
        return shown;
    }
};

TEST_F(Prompts, TheQuestionFollowsTheThirdGameAndNoOther) {
    auto& question = Mount<SecondRateDialog>();
    for (int game = 1; game <= 8; ++game) {
        EXPECT_EQ(question.RateCheck(false), game == 3) << game;
        // Later leaves the saved count at 0, and still games 4 to 8 bring no question.
        if (game != 3) continue;
        question.yesButton->Click();
        question.rateDialog->laterButtonText->Click();
        EXPECT_EQ(SaveData::AppRateCount(), 0);
    }
}

TEST_F(Prompts, ANoLeadsToFeedback) {
    client::User::SetGenerateId("abc");
    auto& question = Mount<SecondRateDialog>();
    // Brings up the question without playing three games first.
    question.DialogDebugButton();
    question.noButton->Click();
    question.DialogPositive2();
    EXPECT_TRUE(question.dialog2->IsActive()) << "there is nothing to send yet";

    question.inputField->Edit("slow");
    question.sendButton->Click();
    EXPECT_TRUE(question.dialog3->IsActive());
    EXPECT_THAT(fake.Sent("Send"),
                testing::ElementsAre("generate_id=abc&type=0&comment=slow&app_ver=" MIRUTEO_VERSION));
}

TEST_F(Prompts, TheTitleAsksEveryThirdVisitUntilItHasAnAnswer) {
    for (int visit = 1; visit <= 10; ++visit) {
        RateDialog& dialog = *VisitTitle().review->dialog;
        // Later at visit 3 puts the question off to visit 6. Rating there ends it, so visit 9
        // stays quiet. On the other visits the rate button of a hidden dialog is clicked, which
        // opens nothing: one link is recorded in all.
        EXPECT_EQ(dialog.IsActive(), visit == 3 || visit == 6) << visit;
        (visit == 3 ? dialog.laterButtonText : dialog.rateButtonText)->Click();
    }
    EXPECT_THAT(device.virtualDevice->opened, testing::ElementsAre(QUrl("market://details?id=test")));
}

TEST_F(Prompts, AnUpdateIsOfferedOnlyForANewerVersion) {
    // An update is due when its version is above the running one and int1 is set. Neither the
    // running version itself nor a word in place of a number is offered, even when forced.
    for (const auto& [version, show, force, due] : {std::tuple{"99.0.0", 1, 0, true},
                                                    {"99.0.0", 1, 1, true},
                                                    {"99.0.0", 0, 0, false},
                                                    {MIRUTEO_VERSION, 1, 1, false},
                                                    {"0.1.0", 1, 0, false},
                                                    {"new", 1, 1, false}}) {
        Relaunch();
        const GeneralDto entry{.id = 1, .int1 = show, .int4 = force, .string1 = version};
        const MarketInduction& update = *VisitTitle({entry}).update;
        EXPECT_EQ(update.dialogObject->IsActive(), due) << version;
        // A forced update takes the close button away.
        EXPECT_EQ(update.closeButton->IsActive(), !force);
        // The same run doesn't offer the update twice, hence the relaunch for each case.
        EXPECT_FALSE(VisitTitle({entry}).update->dialogObject->IsActive());
    }
}

TEST_F(Prompts, TheExitDialogOffersARememberedLinkUnderItsOwnTitle) {
    auto& fresh = Mount<ExitDialog>();
    EXPECT_FALSE(fresh.urlButton->IsActive());

    // Both strings are split at ●, and the first title goes with the first link. A written-out \n
    // becomes a line break in a title, while line ends around a link, written out or real, are
    // dropped.
    VisitTitle({{.id = 3, .int1 = 1, .string1 = "a\\n1●b\\n2", .string2 = "https://a.test\\r\\n●https://b.test\r\n"}});
    // After this the links can come only from what the title visit saved.
    Relaunch();
    QSet<QString> offered;
    for (int opening = 0; opening < 20; ++opening) {
        auto& dialog = Mount<ExitDialog>();
        dialog.urlButton->Click();
        // The set keeps each title with the address its click opened, so a title joined to the
        // other link would add a third element.
        offered << dialog.urlButton->Text() + ' ' + device.virtualDevice->opened.at(opening).toString();
    }
    EXPECT_THAT(offered, testing::UnorderedElementsAre("a\n1 https://a.test", "b\n2 https://b.test"));
}

TEST_F(Prompts, TheInvitationCountsHandsAndHelpApart) {
    Remote().InductionKyokuEndCount = 3;
    Remote().InductionHelpCommentaryCount = 2;
    EXPECT_EQ(Invitations(Place::Title, 1), ".");
    // With a count of 3 the third and sixth hands invite. The title then invites once, and the
    // help count starts from its own zero, so its second and fourth openings invite.
    EXPECT_EQ(Invitations(Place::KyokuEnd, 6), "..X..X");
    EXPECT_EQ(Invitations(Place::Title, 2), "X.");
    EXPECT_EQ(Invitations(Place::Help, 4), ".X.X");

    // Zero turns the invitation off instead of making it constant.
    Remote().InductionKyokuEndCount = 0;
    EXPECT_EQ(Invitations(Place::KyokuEnd, 3), "...");
    Remote().InductionActive = false;
    EXPECT_EQ(Invitations(Place::Help, 2), "..");
}

TEST_F(Prompts, NoButtonIsOfferedForALinkThatWouldNotOpen) {
    for (const char* link : {"", "file:///etc/passwd"}) {
        device.configuration.Set("Links/market", link);
        device.configuration.Set("Links/fullEdition", link);
        Relaunch();
        // These counts would make both dialogs due if their links could be opened; without them
        // the checks below would pass for the wrong reason.
        SaveData::AppTitleRateCount.Set(5);
        InductionMahjongDialog::InductionMahjongPlayCount.Set(10);
        const TitlePrompts& title = VisitTitle({{.id = 1, .int1 = 1, .string1 = "99.0.0"}});
        EXPECT_FALSE(title.review->dialog->IsActive());
        EXPECT_FALSE(title.invitation->dialog->IsActive());
        EXPECT_TRUE(title.update->dialogObject->IsActive());
        // The update is still announced, but without a button to the market.
        EXPECT_FALSE(title.update->yesButtonText->IsActive());

        auto& question = Mount<SecondRateDialog>();
        question.DialogDebugButton();
        question.yesButton->Click();
        // With no market to go to, Yes skips the rating dialog and goes straight to the closing
        // one.
        EXPECT_FALSE(question.rateDialog->IsActive());
        EXPECT_TRUE(question.dialog3->IsActive());
    }
}
