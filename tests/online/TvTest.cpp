/*
 * Drives the TV screen as a viewer would and checks what its rows show. A test queues a reply on
 * the fake server, mounts the screen, lets it step until the reply has been handled, and then
 * reads captions, ids and dialogs from the active rows. Replies outlive a screen, so a test that
 * opens it twice also checks what is remembered between visits. The last two tests leave the
 * screen out: one replays the built-in hands through the round engine and compares the scores with
 * their table, and the other sends requests straight to the server's `Api` on a database of its
 * own.
 */
#include "client/reply/GeneralReplies.h"
#include "client/request/Url.h"
#include "online/tv/LocalTvData.h"
#include "online/tv/PaifuTvManager.h"
#include "server/frame/Api.h"
#include "store/media/SpriteManager.h"
#include "support/client/ClientTest.h"
#include "support/online/TvHands.h"
#include "support/round/RoundTest.h"

using client::PaifuPicUpJson;
using online::LocalTvData;
using online::PaifuCaption;
using online::PaifuTvManager;
using online::PaifuTvNode;
using rules::Fan;
using testing::ElementsAre;
using testing::IsEmpty;
using tv::Entry;
using enum rules::YakuName;

namespace {

// Both are tab positions and also the `tableIndex` sent to the server. A screen opened without
// choosing a tab asks for `tableIndex=1`, so `kYaku` is the tab it starts on.
constexpr int kHighPoint = 0;
constexpr int kYaku = 1;

class Tv : public ClientTest {
protected:
    Tv() { device.configuration.Set(client::Url::kLocalServerKey, "http://127.0.0.1:1"); }

    void Open(bool inHelp = false) {
        // The pointer must be null or point to a screen that still exists. A test whose scene has
        // changed has to clear it before opening again.
        if (tv) tv->Destroy();
        tv = &Mount<PaifuTvManager>(inHelp);
        Step(3);
    }
    // The reply stays queued for later openings until another is set. A `nullopt` row stands for
    // an empty place in the server's list.
    void Serve(std::vector<std::optional<client::PaifuPicUpDto>> rows) { fake.Answer("GetPaifuPicUp", tv::List(rows)); }
    void ChooseTab(int tab) {
        tv->tabButtons->Choose(tab);
        Step(3);
    }

    std::vector<PaifuTvNode*> Rows() const {
        auto rows = tv->nodeList->All();
        // The list can hold nodes that are switched off. Without this filter, `Ids` and `Texts`
        // would report rows that the viewer can't see.
        std::erase_if(rows, [](auto* row) { return !row->IsActive(); });
        return rows;
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto* row : Rows()) ids.push_back(row->Dto().id);
        return ids;
    }
    // The label is chosen by a pointer to member, so one helper reads any caption. The texts come
    // in row order, which lets tests compare them with `ElementsAre`.
    QStringList Texts(scene::Label* const PaifuCaption::*label) const {
        QStringList texts;
        for (const auto* row : Rows()) texts << (row->*label)->Text();
        return texts;
    }

    PaifuTvManager* tv = nullptr;
};

auto WithYaku(std::initializer_list<rules::YakuName> yaku) {
    // The flags are worked out here and captured by value, because the array behind an
    // `initializer_list` is gone by the time `Entry` runs the lambda.
    return [flags = tv::Flags(yaku)](auto& dto) { dto.filterYaku = flags; };
}

}  // namespace

TEST_F(Tv, ARowTellsWhereTheGameStood) {
    game::HandScript leading = tv::Mangan(), level = tv::Mangan(), last = tv::Mangan();
    // Seat 0 is the user. 31000 against the next best 27500 gives the lead of 3500, and a leader's
    // caption is worded differently from that of a player who is behind or level.
    leading.points = {31000, 20000, 27500, 21500};
    // In the second hand the dealer's left neighbour has dealt before, and so is ahead on equal points.
    level.kyoku = 2;
    // A counter above ten must be written as 十二, and a score below zero still has a rank. The gap
    // is measured to the leader: 50400 - (-400) = 50800.
    last.ba = Fan::Nan, last.kyoku = 3, last.honba = 12, last.points = {-400, 50400, 25000, 25000};
    Serve({Entry(1, leading.ToRecord()), Entry(2, level.ToRecord()), Entry(3, last.ToRecord())});
    Open();

    EXPECT_THAT(Texts(&PaifuCaption::kyokuInfo),
                ElementsAre("東一局　現状1位", "東二局　現状2位", "南三局十二本場　現状4位"));
    EXPECT_THAT(Texts(&PaifuCaption::pointInfo),
                ElementsAre("<color=#FF7817FF>3500</color>点リードの局面", "得点差<color=#57BAFFFF>0</color>点",
                            "得点差<color=#57BAFFFF>50800</color>点"));
}

TEST_F(Tv, AgesAreWholeUnits) {
    const auto at = [](const char* time) { return [time](auto& dto) { dto.insertDatetime = time; }; };
    // `Entry` takes an id that also serves as the age in minutes: 59 stays in minutes, 60 becomes
    // 1 hour, 24 * 60 - 1 is still 23 hours and 72 * 60 is 3 days. The two fixed times fit a clock
    // a fraction of a second past 12:00:00 with the remainder cut off: 59 and a bit becomes 59,
    // and minus 5 and a bit becomes -5. A time that can't be parsed gives an empty caption.
    Serve({Entry(1, at("2025-04-10 11:59:01")), Entry(59), Entry(60), Entry(24 * 60 - 1), Entry(72 * 60),
           Entry(2, at("2025-04-10 12:00:06")), Entry(3, at("yesterday"))});
    Open();
    EXPECT_THAT(Texts(&PaifuCaption::timeInfo),
                ElementsAre("59秒前", "59分前", "1時間前", "23時間前", "3日前", "-5秒前", ""));
}

TEST_F(Tv, RowsShowDifferentYakuWhileTheyHaveAny) {
    game::HandScript south = tv::Mangan();
    // The round wind has no fixed name: with the round set to south, `Bakaze` must read 南.
    // `Jikaze` in the unchanged hand reads 東.
    south.ba = Fan::Nan;
    auto roundWind = Entry(5, south.ToRecord());
    roundWind.filterYaku = tv::Flags({Bakaze});
    // The first three rows have the same two yaku. Row 1 takes 平和, row 2 finds it used and takes
    // 立直, and row 3 has nothing new left and shows 平和 again. Row 4 has no yaku and row 7 only sets
    // a flag at index 40, which names none, so neither appears among the five captions.
    Serve({Entry(1, WithYaku({Reach, Pinfu})), Entry(2, WithYaku({Reach, Pinfu})), Entry(3, WithYaku({Reach, Pinfu})),
           Entry(4, WithYaku({})), roundWind, Entry(6, WithYaku({Jikaze})),
           Entry(7, [](auto& dto) { dto.filterYaku = QString(40, '0') + "1"; })});
    Open();
    EXPECT_THAT(Texts(&PaifuCaption::yakuInfo), ElementsAre("平和", "立直", "平和", "南", "東"));
    EXPECT_EQ(Texts(&PaifuCaption::yakuYomiInfo).back(), "トン");
}

TEST_F(Tv, TheBadgeFollowsTheDescriptionAndIsNeverInherited) {
    // Some names end in another: 数え役満 and ダブル役満 in 役満, 三倍満 in 倍満. Each must still get its own
    // badge. The descriptions carry the trailing space that real records have, so a hand without a
    // class is a single space.
    const std::pair<QString, QString> cases[] = {{"数え役満 ", "kazoeyakuman"}, {"ダブル役満 ", "daburuyakuman"},
                                                 {"役満 ", "yakuman"},          {"三倍満 ", "sanbaiman"},
                                                 {"倍満 ", "baiman"},           {"跳満 ", "haneman"},
                                                 {"満貫 ", "mangan"},           {" ", ""}};
    Serve({});
    Open();
    ChooseTab(kHighPoint);
    for (const auto& [description, sprite] : cases) {
        // The list is refilled on the same screen rather than on a new one, so a badge from the
        // case before could linger. The last case follows 満貫 and must come out empty.
        tv->NodeCreate(tv::List({Entry(1, [text = description](auto& dto) { dto.description = text; })}));
        EXPECT_EQ(Rows().at(0)->yakumanTypeImage->Sprite(),
                  sprite.isEmpty() ? "" : store::SpriteManager::GetText(sprite));
    }
    // Eight refills leave a single node, so filling the list again doesn't pile up rows.
    EXPECT_EQ(tv->nodeList->Count(), 1);
}

TEST_F(Tv, WhatCannotBePlayedIsLeftOutAndTheRestIsShown) {
    game::ReproductionKyokuData shortWall = tv::Mangan().ToRecord();
    // One tile short, the wall still makes a well-formed record but not a playable one, unlike row
    // 2, whose data can't be read at all.
    shortWall.startYamaHaiOriginalIDList.pop_back();
    const auto version = [](const char* ver) { return [ver](auto& dto) { dto.ver = ver; }; };
    // The twin is built by the same call as the first row and differs in its id alone, so it must
    // be recognised by its content. Of the versions, an empty one is accepted, while "one" and
    // 99.0 are left out.
    Serve({Entry(1), std::nullopt, Entry(2, [](auto& dto) { dto.data = "rubbish"; }), Entry(3, shortWall),
           Entry(1, [](auto& twin) { twin.id = 4; }), Entry(5, version("one")), Entry(6, version("")),
           Entry(7, version("99.0")), Entry(8)});
    device.configuration.Set("Links/market", "market://details?id=test");
    Open();
    EXPECT_THAT(Ids(), ElementsAre(1, 6, 8));

    EXPECT_TRUE(tv->versionWaringDialog->IsActive());
    tv->marketButton->Click();
    EXPECT_THAT(device.virtualDevice->opened, ElementsAre(QUrl("market://details?id=test")));
    // The same rows are shown again, but the version warning was given at the first opening and
    // must not come back.
    Open();
    EXPECT_FALSE(tv->versionWaringDialog->IsActive());
}

TEST_F(Tv, AFailureIsAskedAgainAndAGoodReplyIsNot) {
    // The fields are whether the reply is done, its status, its error text and its body.
    fake.Respond("GetPaifuPicUp", {true, 500, "down", {}});
    Open();
    EXPECT_TRUE(tv->errorDialog->IsActive());
    EXPECT_FALSE(tv->loadingDialog->IsActive());

    // A good reply that holds no rows still counts as good: it brings up the empty notice instead
    // of the error dialog, and the third opening must not ask again. Three openings therefore send
    // two requests.
    fake.Answer("GetPaifuPicUp", PaifuPicUpJson());
    Open();
    Open();
    EXPECT_THAT(fake.Sent("GetPaifuPicUp"), ElementsAre("tableIndex=1", "tableIndex=1"));
    EXPECT_FALSE(tv->errorDialog->IsActive());
    EXPECT_TRUE(tv->emptyNotice->IsActive());
}

TEST_F(Tv, AReplyBelongsToTheTabThatAsked) {
    // With `done` false the request stays open. The handle that comes back lets the test finish it
    // later, after the viewer has moved to another tab.
    const auto slow =
        fake.Respond("GetPaifuPicUp", {false, 200, {}, client::Encode(std::optional(tv::List({Entry(1)})))});
    Open();
    EXPECT_TRUE(tv->loadingDialog->IsActive());
    Serve({Entry(2)});
    ChooseTab(kHighPoint);
    // The first tab's reply arrives while the second tab is showing. It must not replace row 2
    // there, but it must be kept for its own tab.
    slow->done = true;
    Step(3);
    EXPECT_THAT(Ids(), ElementsAre(2));
    EXPECT_TRUE(tv->tabDesInfo->Text().contains("高得点局"));

    ChooseTab(kYaku);
    EXPECT_THAT(Ids(), ElementsAre(1));
    EXPECT_TRUE(tv->tabDesInfo->Text().contains("様々な局"));
    // Going back to the first tab uses the reply that came late, so there is no third request.
    EXPECT_EQ(fake.Sent("GetPaifuPicUp").size(), 2);
}

TEST_F(Tv, WatchingIsReportedAndMarkedForOneTab) {
    Serve({Entry(7)});
    for (const int tab : {kHighPoint, kYaku}) {
        // The round before ended in the Game scene, so `Open` must not call `Destroy` on the
        // screen that was left behind.
        tv = nullptr;
        Open();
        ChooseTab(tab);
        // The same video is served for both tabs. In the second round it has been watched under
        // tab 0, yet it must look new under tab 1.
        EXPECT_FALSE(Rows().at(0)->cover->IsActive());
        Rows().at(0)->button->Click();
        EXPECT_EQ(tv->confirmation->kyokuInfo->Text(), "東一局　現状1位");
        tv->decisionButton->Click();
        Step(3);

        EXPECT_EQ(runtime->ActiveScene(), scene::SceneName::Game);
        // The player's name is passed on for the high-point tab and left blank for the yaku tab.
        EXPECT_EQ(game::ReproductionManager::Data().userName, tab == kYaku ? "" : "たろう");
        // The key joins the video's id and the tab, "picupview70" and then "picupview71", which is
        // what keeps the two marks apart.
        EXPECT_EQ(device.prefs.GetInt(QString("picupview7%1").arg(tab)), 1);
        EXPECT_TRUE(fake.Sent("InsertTvWatchHistory")
                        .back()
                        .endsWith("&paifuPicupId=7&platform=0&tableIndex=" + QByteArray::number(tab)));
    }
}

TEST_F(Tv, TheHelpShowsTheBuiltInVideosWhicheverTabWasChosenAndMoreOnRequest) {
    fake.Respond("GetPaifuPicUp", {true, 500, "down", {}});
    Open();
    ChooseTab(kHighPoint);
    // The openings above have sent requests of their own. They are cleared so that the check below
    // covers the help alone.
    device.virtualHttp->sent.clear();

    Open(true);
    EXPECT_EQ(Texts(&PaifuCaption::yakuInfo).join(' '),
              "立直 ダブル立直 一発 断ヤオ 門前自摸 平和 一盃口 白 發 中 東 南 西 北 混全帯 混一色 七対子 三色同順 "
              "一気通貫 対々和 三色同刻 三暗刻 三槓子 小三元 七対子 二盃口 純全帯 清一色");
    EXPECT_THAT(device.virtualHttp->sent, IsEmpty());

    tv->moreTvNode->Click();
    Step(3);
    EXPECT_TRUE(tv->errorDialog->IsActive());
    // A failed request for more must leave the 28 built-in rows in place, and the button must stay
    // usable for the second try.
    EXPECT_EQ(Rows().size(), 28u);

    Serve({Entry(1, WithYaku({RinshanKaiho})), std::nullopt, Entry(2, WithYaku({Reach, RinshanKaiho}))});
    tv->moreTvNode->Click();
    Step(3);
    // The three places served add a single row, the one with id 2. After this success the button
    // is gone.
    EXPECT_EQ(Rows().size(), 29u);
    EXPECT_EQ(Ids().back(), 2);
    EXPECT_FALSE(tv->moreTvNode->IsActive());
}

using YakuVideos = RoundTest;

TEST_F(YakuVideos, EachReplaysToTheWinThatItsRowDescribes) {
    const LocalTvData videos;
    // The table has more rows than the 28 that the help shows, and this test checks them all.
    ASSERT_EQ(videos.csvStringArray.size(), 32);
    for (const QStringList& row : videos.csvStringArray) {
        SCOPED_TRACE(row[LocalTvData::kId].toStdString());
        game::ReproductionKyokuData record;
        ASSERT_EQ(record.Load(row[LocalTvData::kData]), 0);
        // An example for a beginner is an ordinary hand, not one after a long row of draws.
        EXPECT_LE(record.honba, 3);
        StartReplay(record);
        // The checks here must stop the test, because the score read below exists only once the
        // hand has ended in a win for seat 0.
        ASSERT_TRUE(FinishHand()) << Table().ReplayFault().toStdString();
        ASSERT_EQ(Seat(0).IsAgari, true);

        const rules::TensuInfo& score = Seat(0).bestTensuInfo.value();
        // Starts from a string with no flag set and marks each yaku of the win at the position of
        // its enum value, the same layout that the table stores.
        QString flags = tv::Flags({});
        for (const auto& yaku : score.matchiYakuList) flags[static_cast<int>(yaku.YakuName())] = '1';
        EXPECT_EQ(row[LocalTvData::kFilterYaku], flags);
        EXPECT_EQ(row[LocalTvData::kHan].toInt(), score.hanPoint);
        EXPECT_EQ(row[LocalTvData::kPoint].toInt(), score.point);
        EXPECT_EQ(row[LocalTvData::kManganType].toInt(), static_cast<int>(score.mankanType));
        EXPECT_EQ(row[LocalTvData::kDescription].toStdString(), std::string(score.MankanText()) + ' ');
    }
}

TEST_F(Tv, TheServerListsUploadsNewestFirstByValueAndByYaku) {
    server::Api api(device.device->dataPath + "/tv.db");
    // The empty optional passed in only names the type of reply to decode. What comes back has a
    // value if the server gave such a reply, which is how the callers below tell acceptance from
    // refusal.
    const auto ask = [&]<class Reply>(const QString& path, const client::Form& form, std::optional<Reply> reply) {
        client::ReadReply(api.Answer(path, form).value(), reply);
        return reply;
    };
    const std::optional<client::MessagePackObjectBase> plain;
    const QString user = ask("/User/Register", {{"language", "ja"}, {"appVer", "1"}, {"model", "test"}},
                             std::optional<client::UserJson>())
                             ->user->generateId;
    // Han and points are the same for every upload, so only `manganType` and `filterYaku` can
    // decide which list a record gets into.
    const auto upload = [&](const QString& sender, const QString& data, int manganType, const QString& filterYaku) {
        return ask("/Picup/InsertPaifu",
                   {{"generateId", sender},
                    {"ver", "1.0.0"},
                    {"description", " "},
                    {"han", 1},
                    {"data", data},
                    {"platform", 0},
                    {"point", 1000},
                    {"filterYaku", filterYaku},
                    {"filterYakuman", "0"},
                    {"manganType", manganType}},
                   plain)
            .has_value();
    };
    const auto list = [&](int table) {
        QStringList records;
        const auto reply = ask("/Picup/GetPaifuPicUp", {{"tableIndex", table}}, std::optional<PaifuPicUpJson>());
        for (const auto& dto : client::Present(reply.value().paifuPicUpList)) {
            EXPECT_GT(dto.id, 2'000'000);
            // The stored time is in whole seconds, so the milliseconds are taken off the present
            // time. The comparison relies on the test's clock standing still.
            EXPECT_EQ(dto.InsertDatetime(), platform::Now().addMSecs(-platform::Now().time().msec()));
            records << dto.data;
        }
        return records;
    };

    // "small" has a yaku flag but no class, "yakuman" has a class but no flag, and the middle
    // record has both. So each list leaves out one record, and the middle one appears in both. Its
    // quotes and SQL must come back as plain text.
    EXPECT_TRUE(upload(user, "small", 0, "01"));
    EXPECT_TRUE(upload(user, "'); DROP TABLE paifu; --", 1, "01"));
    EXPECT_TRUE(upload(user, "yakuman", 6, "00"));
    // A sender who never registered is refused, and the lists below confirm that nothing was
    // stored.
    EXPECT_FALSE(upload("stranger", "forged", 6, "01"));
    EXPECT_THAT(list(kHighPoint), ElementsAre("yakuman", "'); DROP TABLE paifu; --"));
    EXPECT_THAT(list(kYaku), ElementsAre("'); DROP TABLE paifu; --", "small"));

    const auto watch = [&](int table) {
        return ask("/Picup/InsertTvWatchHistory",
                   {{"generateId", user}, {"paifuPicupId", 1916980}, {"platform", 0}, {"tableIndex", table}},
                   std::optional<PaifuPicUpJson>())
            .has_value();
    };
    EXPECT_TRUE(watch(kYaku));
    // Just the two tab positions are accepted as a table, so 2 is refused.
    EXPECT_FALSE(watch(2));

    ASSERT_TRUE(ask("/User/AccountDeletion", {{"generateId", user}}, plain));
    // Deleting the account also takes its uploads off the list.
    EXPECT_THAT(list(kYaku), IsEmpty());
}
