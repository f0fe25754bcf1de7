/*
 * Checks how the server's general entries turn into RemoteSettings. Publish sets the fake server's
 * answer, mounts a GeneralController and steps the app so that the reply can arrive; the tests
 * then read Remote(). What was taken from one reply stays until Relaunch.
 */
#include "client/remote/GeneralController.h"
#include "store/saved/SaveData.h"
#include "support/client/ClientTest.h"

using namespace client;

class Settings : public ClientTest {
protected:
    void Publish(const Rows<GeneralDto>& entries) {
        fake.Answer("GetGeneralList", GeneralJson{.generalList = entries});
        Mount<GeneralController>();
        Step(3);
    }
    void Publish(std::initializer_list<GeneralDto> entries) { Publish(ToRows<GeneralDto>(entries)); }
};

// A nil or empty list must not use up the one reply that counts.
TEST_F(Settings, OnlyTheFirstReplyWithAnEntryCounts) {
    Publish(std::nullopt);
    Publish(ToRows<GeneralDto>({}));
    EXPECT_FALSE(Remote().ShowFlg);

    // Id 4 comes twice and the later 5 wins; the nil row and id 99 are passed over. The 7
    // published next comes too late.
    Publish(Rows<GeneralDto>({GeneralDto{4, 3}, std::nullopt, GeneralDto{99, 1}, GeneralDto{4, 5}}));
    Publish({{4, 7}});
    EXPECT_TRUE(Remote().ShowFlg);
    EXPECT_EQ(Remote().TimeOut, 5);
    EXPECT_EQ(Remote().adNormalGamePercent, 35);
}

TEST_F(Settings, EntriesReachTheirSettings) {
    Publish({{5, 1, 2, 3},
             {6, 2},
             {7, 4},
             {8, 0},
             {.id = 9, .int1 = 1, .int2 = 6, .string4 = "https://full.test"},
             {.id = 11, .int1 = 2, .string1 = "label"},
             {12, 0, 1},
             {13, 1}});
    const RemoteSettings& s = Remote();
    EXPECT_EQ(std::tie(s.adNormalGameStartIndex, s.adNormalGamePercent, s.adDailyGamePercent, s.adtvStartPercent),
              std::tuple(1, 2, 3, 4));
    EXPECT_EQ(std::tie(s.defectReportButtonActive, s.TutorialRecommendActive), std::tuple(false, false));
    EXPECT_EQ(std::tie(s.InductionActive, s.InductionHelpCommentaryCount), std::tuple(false, 6));
    EXPECT_EQ(store::SaveData::MarketMahjongURL(), "https://full.test");
    EXPECT_EQ(std::tie(s.TitleGetsureiKaiType, s.TitleGetsureiKaiString), std::tuple(2, "label"));
    EXPECT_EQ(std::tie(s.VideoIcon_Title, s.VideoIcon_Game, s.VideoIcon_CommentFlag), std::tuple(false, true, false));
}

TEST_F(Settings, TheLoginBonusNeedsItsSwitchAndSevenDays) {
    const auto tableFor = [&](int active, const QString& days) {
        // Without a fresh start, the second and third tables would be ignored as later replies.
        Relaunch();
        Publish({{.id = 14, .int1 = active, .string1 = days}});
        EXPECT_EQ(Remote().loginBonusActive, active == 1);
        QStringList table;
        for (const auto& day : Remote().mstLoginBonus) table << day.ToString();
        return table.join(' ');
    };
    // The text splits into seven days at the underscores. A number that can't be read becomes 0,
    // as in 2%x, and a day without exactly two parts becomes 0%0.
    EXPECT_EQ(tableFor(1, "1%1_2%x__4_5%1%1_6%2_7%3"), "1%1 2%0 0%0 0%0 0%0 6%2 7%3");
    EXPECT_EQ(tableFor(0, "1%1_2%1_3%1_4%1_5%1_6%1_7%3"), "");
    // Two days are too few, so the table stays empty although the switch is on.
    EXPECT_EQ(tableFor(1, "1%1_2%1"), "");
}
