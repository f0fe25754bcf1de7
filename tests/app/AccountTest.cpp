#include "client/user/User.h"
#include "server/LocalServer.h"
#include "services/support/AccountDeletionManager.h"
#include "store/saved/SaveData.h"
#include "support/app/AppTest.h"

using client::User;
using Account = AppTest;

TEST_F(Account, LivesOnTheLocalServerUntilItIsDeleted) {
    const auto accounts = [this] { return app->LocalServer()->Db().Query("SELECT id FROM users").size(); };
    Launch();
    const QString first = User::GenerateId();
    ASSERT_FALSE(first.isEmpty());
    store::SaveData::UserRankPoint.Set(50);

    Restart();
    EXPECT_EQ(User::GenerateId(), first);
    EXPECT_EQ(accounts(), 1);

    Open(scene::SceneName::Setting);
    auto& deletion = Find<services::AccountDeletionManager>();
    deletion.OnClickDeleteButton();
    Step(2);
    EXPECT_TRUE(deletion.completeDialog->IsActive());
    EXPECT_EQ(accounts(), 0);

    Restart();
    EXPECT_FALSE(User::GenerateId().isEmpty());
    EXPECT_NE(User::GenerateId(), first);
    EXPECT_EQ(store::SaveData::UserRankPoint(), 0);
    EXPECT_THAT(device.errors, testing::IsEmpty());
    EXPECT_FALSE(device.log.join('\n').contains(first));
    for (const auto& request : device.virtualHttp->sent) EXPECT_EQ(request.url.host(), "127.0.0.1");
}
