/*
 * Covers account deletion and the contact mail. Delete presses the button and waits for the
 * server's answer, and Launch restarts the app and runs the wipe that startup owes a requested
 * deletion. The request is remembered on the device until the server refuses it or the wipe has
 * succeeded, which is what lets a later launch finish the work.
 */
#include <QDir>
#include <QUrlQuery>

#include "client/user/User.h"
#include "platform/Files.h"
#include "services/SupportDialogs.h"
#include "support/client/ClientTest.h"

using namespace services;
using client::DeletionMark;
using client::User;

class Support : public ClientTest {
protected:
    Support() {
        User::SetGenerateId("abc");
        device.prefs.SetInt("Record0", 5);
    }

    AccountDeletionManager& Delete() {
        auto& deletion = Mount<AccountDeletionManager>();
        deletion.OnClickDeleteButton();
        Step(2);
        return deletion;
    }
    void Launch() {
        Relaunch();
        AccountDeletionManager::WipeIfRequested();
    }

    const QString file = device.device->dataPath + "/GenerateId.txt";
};

TEST_F(Support, AFailedDeletionLosesNothing) {
    // Neither answer counts as success, so the request is dropped and the launch below must leave
    // the id and the record alone.
    for (const char* answer : {"C0", "91 A1 78"}) {
        fake.AnswerHex("AccountDeletion", answer);
        auto& deletion = Delete();
        EXPECT_TRUE(deletion.errorDialog->IsActive());
        EXPECT_FALSE(deletion.loadingObject->IsActive());
        Launch();
        EXPECT_EQ(User::GenerateId(), "abc");
        EXPECT_EQ(device.prefs.GetInt("Record0"), 5);
    }
}

TEST_F(Support, AnUnansweredDeletionIsFinishedAtTheNextLaunch) {
    // Nothing comes back, so the loading sign stays and the deletion remains requested.
    fake.Respond("AccountDeletion", {});
    EXPECT_TRUE(Delete().loadingObject->IsActive());
    Launch();
    EXPECT_TRUE(device.prefs.Keys().isEmpty());
    EXPECT_EQ(platform::ReadFile(file), "");
}

TEST_F(Support, ADeletionIsNotCompleteUntilTheIdFileIsEmpty) {
    fake.Answer("AccountDeletion");
    // The id file is set aside and a directory takes its name, so emptying it fails although the
    // server has agreed.
    QFile::rename(file, file + ".aside");
    QDir().mkpath(file);  // not even an administrator can write that
    EXPECT_FALSE(Delete().completeDialog->IsActive());
    Launch();
    EXPECT_TRUE(DeletionMark::IsRequested());

    QDir().rmdir(file);
    QFile::rename(file + ".aside", file);
    // The old file is back, but its id is withheld while the deletion is still requested. The next
    // launch empties it.
    EXPECT_EQ(User::GenerateId(), "");
    Launch();
    EXPECT_TRUE(device.prefs.Keys().isEmpty());
    EXPECT_EQ(User::GenerateId(), "");
}

TEST_F(Support, TheMailNeedsAnAccountNameAndASupportAddress) {
    auto& form = Mount<ContactManager>();
    // Nothing typed, a domain without a name and the form's own example are all turned down; the
    // error hides itself within 2.1 seconds.
    for (const QString& typed : {QString(), QString("@gmail.com"), form.exampleMailAddressText->Text()}) {
        form.gmailInputField->Edit(typed);
        form.OpenMailer();
        EXPECT_TRUE(form.errorText->IsActive());
        RunFor(2.1);
        EXPECT_FALSE(form.errorText->IsActive());
    }
    form.gmailInputField->Edit("taro");
    form.OpenMailer();
    EXPECT_EQ(form.gmailInputField->Text(), "taro@gmail.com");
    // The name was accepted and completed, but without a support address no mail is opened.
    EXPECT_TRUE(device.virtualDevice->opened.empty());
}

TEST_F(Support, TheMailCarriesTheCategoryAndTheDevice) {
    device.configuration.Set("Support/address", "help@example.test");
    auto& form = Mount<ContactManager>();
    form.dropdown->Choose(1);
    // Closing and reopening the form must keep the chosen category.
    form.SetActive(false);
    form.SetActive(true);
    // The part before the @ is kept and the domain replaced. Its & has to be encoded, or the link
    // would gain a cc field and more than the two fields counted below.
    form.gmailInputField->Edit("a&cc=b@other.test");
    form.sendButton->Click();

    const QUrl link = device.virtualDevice->opened.at(0);
    EXPECT_TRUE(link.toEncoded().startsWith("mailto:help@example.test?subject=%E3%83%9F"));
    const auto fields = QUrlQuery(link).queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(fields[0].second, "ミルテオ麻雀入門編 【その他】");
    EXPECT_EQ(fields[1].second,
              "ご自由に入力してください。\n・\n\n--------- 以下の内容はそのままで ---------\n\n"
              "Gmail    : a&cc=b@gmail.com\nUserID   : abc\nVer      : " MIRUTEO_VERSION
              "\nOS       : Virtual OS\nDevice   : Virtual\nLanguage : Japanese\n");
}
