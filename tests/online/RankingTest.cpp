/*
 * Checks number texts, the tournament and daily rankings against scripted server replies, and then
 * a recycling scroll list and a keyboard field. A ranking test stores a reply under a request name
 * in `fake`, opens a dialog through the Rankings fixture, lets it settle, and reads its labels or
 * the requests it sent. A request without a stored reply counts as failed, so whether fake.Answer
 * comes before or after opening decides what a test sees. The event data is static state that the
 * fixture writes before it opens a dialog.
 */
#include "online/daily/DailyManager.h"
#include "online/list/InputFieldButton.h"
#include "online/list/ItemControllers.h"
#include "online/text/NumberText.h"
#include "online/tournament/GetsureiKaiManager.h"
#include "store/saved/SaveData.h"
#include "support/online/ScriptedEvents.h"

using namespace online;
using client::DailyRankingJson;
using client::GetsureiKaiRankingJson;
using testing::ElementsAre;
using Tab = RankingManager::RankingTabType;

namespace {

constexpr auto kGetRanking = "GetGetsureiKaiRankingFromEventId";

// Joins the four labels with spaces, so that one comparison covers a whole row, as in "1st 名無し
// 1.500 6回".
QString Line(const RankingRow& row) {
    return QStringList{row.rank->Text(), row.GetName(), row.GetPoint(), row.kyoku->Text()}.join(' ');
}

// Reads from the first created list, so a list must exist before the call. The cast is unchecked
// and relies on the rows there being RankingRow.
RankingRow& RowOf(const RankingDialog& dialog, int index) {
    return static_cast<RankingRow&>(*dialog.rankingScrollCreated->At(0)->rows->At(index));
}

// Stops at the first row that is not live, so the loop relies on such a row following the listed
// ones.
QStringList Lines(const RankingDialog& dialog) {
    QStringList lines;
    for (int index = 0; RowOf(dialog, index).IsLive(); ++index) lines << Line(RowOf(dialog, index));
    return lines;
}

// German swaps the point and the comma, so a text that followed the default locale would fail
// here. 0.125 and 12344.5 are exact halves that rounding to even would turn into 0.12 and 12,344.
// 2.675f is stored slightly below 2.675 and must still give 2.68, and a negative value that rounds
// to zero loses its sign.
TEST(NumberText, RoundsHalvesAwayFromZeroInAnyLocale) {
    QLocale::setDefault(QLocale::German);
    EXPECT_EQ(FixedText(2.5f, 3), "2.500");
    EXPECT_EQ(FixedText(0.125f, 2), "0.13");
    EXPECT_EQ(FixedText(2.675f, 2), "2.68");
    EXPECT_EQ(FixedText(-1.0625f, 3), "-1.063");
    EXPECT_EQ(FixedText(-0.0001f, 2), "0.00");
    EXPECT_EQ(GroupedText(12344.5f), "12,345");
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(QLocale::system());

    QStringList ordinals;
    // 11 to 13 and 111 to 113 take "th" in spite of their last digit, and 0 stands for no place.
    for (const int placing : {0, 1, 2, 3, 4, 11, 12, 13, 21, 22, 101, 111, 112, 113}) ordinals << OrdinalText(placing);
    EXPECT_EQ(ordinals.join(' '), "- 1st 2nd 3rd 4th 11th 12th 13th 21st 22nd 101st 111th 112th 113th");

    // The shares follow from the arguments: 5 of 10 (2 + 3) is 50%, 2 of 10 is 20%, and 16, 6 and
    // 1 of 48 are 33.333%, 12.5% and 2.083%. With a total of zero there is nothing to divide by,
    // and " - " is shown.
    EXPECT_THAT(UserProfileDialog::GetProfileFormatString(0, 10, 2, 3, 48, 16, 6, 1, 0),
                ElementsAre("10", "50.000%", "20.000%", "33.333%", "12.500%", "2.083%", " - "));
    EXPECT_THAT(UserProfileDialog::GetProfileFormatString(0, 0, 0, 0, 0, 0, 0, 0, 5),
                ElementsAre("0", " - ", " - ", " - ", " - ", " - ", "5点"));
}

class Rankings : public ScriptedEvents {
protected:
    // Writes the event data before the dialog is mounted, because the requests made on opening
    // depend on the event id.
    RankingManager& OpenTournament(int eventId) {
        GetsureiKaiManager::GetsureiKaiJsonData() = client::GetsureiKaiJson{.eventId = eventId, .kyokuMin = 5};
        return Opened<RankingManager>();
    }
    DailyRankingManager& OpenDaily(int eventId) {
        DailyManager::DailyJsonData() = client::DailyJson{.eventId = eventId};
        return Opened<DailyRankingManager>();
    }
    template <class Dialog>
    Dialog& Opened() {
        auto& dialog = Mount<Dialog>();
        dialog.Open();
        Settle();
        return dialog;
    }
};

// Walks one dialog through listing, renaming, another tab and order, and a profile, so each step
// starts from the state that the last one left.
TEST_F(Rankings, TheTournamentListsByPlaceOrByPoints) {
    // The player's own row has a zero average, shown as "-", and -100 points. The empty entry
    // between the two rows in the reply must be skipped and not end the list.
    const GetsureiKaiRankingJson::RankingDto own{2, 8, 0, "old", 0, 4, -100};
    fake.Answer(kGetRanking,
                GetsureiKaiRankingJson{.rankingDtoList = {{{{1, 7, 1, "", 1.5f, 6, 90000}}, std::nullopt, own}},
                                       .myRankingDto = own});
    RankingManager& ranking = OpenTournament(6);
    EXPECT_THAT(Lines(ranking), ElementsAre("1st 名無し 1.500 6回", "2nd old - 4回"));
    // The saved user name is still empty, and the player's own line shows the placeholder although
    // the reply calls the player "old".
    EXPECT_EQ(Line(*ranking.userInfo), "2nd 名無し - 4回");
    EXPECT_FALSE(ranking.userRankingNotEnough->IsActive());
    ASSERT_TRUE(ranking.nameChange->nameChengeDialog->IsActive());

    // No reply is set for UpdateUserName yet, so this first attempt fails and must leave the saved
    // name alone.
    ranking.nameChange->nameChengeInputField->Edit("new");
    ranking.nameChange->okButton->Click();
    Settle();
    EXPECT_TRUE(ranking.nameChange->nameChengeFailureDialog->IsActive());
    EXPECT_EQ(store::SaveData::UserName(), "");
    fake.Answer("UpdateUserName");
    ranking.nameChange->okButton->Click();
    Settle();
    // Both places that show the player, the list row and the line for the user, must take the new
    // name.
    EXPECT_EQ(RowOf(ranking, 1).GetName() + ranking.userInfo->GetName(), "newnew");

    // The last tournament is asked for as the current id less one, 6 - 1 = 5, and ordering by
    // points adds tensu=1.
    ranking.TabChenge(Tab::lastTime);
    ranking.MatterChange(RankingManager::RankingMatters::tensu);
    Settle();
    EXPECT_THAT(fake.Sent(kGetRanking).back().toStdString(),
                testing::ContainsRegex("eventId=5&currentAll=0&.*&tensu=1"));
    // With -100 points the player is missing from this list, and the notice for a player without a
    // ranking comes on instead.
    EXPECT_THAT(Lines(ranking), ElementsAre("1st 名無し 90000 6回"));
    EXPECT_TRUE(ranking.userRankingNotEnough->IsActive());

    // The profile request has no reply yet. The failure must close the loading sign and leave the
    // profile shut.
    RowOf(ranking, 0).profileButton->Click();
    Settle();
    EXPECT_THAT(fake.Sent("GetUserGetsureiKai").back().toStdString(), testing::ContainsRegex("userId=7&.*&platform=1"));
    EXPECT_FALSE(ranking.userProfileDialog->IsActive() || ranking.loadingObje->IsActive());
    EXPECT_TRUE(ranking.profileLoadFailureDialog->IsActive());

    fake.Answer<client::UserGetsureiKaiJson>("GetUserGetsureiKai");
    RowOf(ranking, 0).profileButton->Click();
    Settle();
    EXPECT_TRUE(ranking.userProfileDialog->IsActive()) << "a missing record is an empty profile";
    EXPECT_EQ(ranking.userProfileDialog->nodeList->At(0)->value->Text(), "0");
}

// The names cover a line feed, a null character, direction marks and overrides, a line separator,
// a pile of five combining accents and half a surrogate pair.
TEST_F(Rankings, ANameWithAControlCharacterIsNotSentAndSaysWhy) {
    // A reply is set so that a name that slipped through would be sent and saved, and the checks
    // at the end would notice it.
    fake.Answer("UpdateUserName");
    auto& rename = Mount<NameChangeDialog>();
    rename.Open();
    for (const QString& name : {QString("み\nる"), QString("\u202eてお"), QString("a") + QChar(0),
                                QString("\u200eみる"), QString("み\u2028る"), "る" + QString(5, u'\u0301'),
                                QString("み") + QChar(0xdc00) + "る", QString("\u2067b")}) {
        rename.nameChengeInputField->Edit(name);
        rename.okButton->Click();
        Settle();
        EXPECT_TRUE(rename.unfitNameDialog->IsActive() && rename.nameChengeDialog->IsActive()) << name.toStdString();
        // Back closes just the warning: the next pass needs the rename dialog to be still open.
        EXPECT_TRUE(rename.Back());
        EXPECT_FALSE(rename.unfitNameDialog->IsActive());
    }
    EXPECT_TRUE(fake.Sent("UpdateUserName").isEmpty());
    EXPECT_EQ(store::SaveData::UserName(), "");
    EXPECT_EQ(rename.nameChengeInputField->Text(), "\u2067b") << "what was typed stays, to be mended";
}

TEST_F(Rankings, WhatIsMissingShowsAsEmptyAndAFailureSaysSo) {
    RankingManager& ranking = OpenTournament(2);
    EXPECT_TRUE(ranking.rankingLoadFailureDialog->IsActive());
    EXPECT_FALSE(ranking.loadingObje->IsActive());

    // An empty reply is a success without data, which must look different from the failure above.
    fake.Answer<GetsureiKaiRankingJson>(kGetRanking);
    ranking.tabs->Choose(static_cast<int>(Tab::normal));
    Settle();
    EXPECT_TRUE(ranking.nonRankingData->IsActive());
    EXPECT_EQ(Line(*ranking.userInfo), "- 名無し - -");
    // With no record for the player there is no profile to ask for. No Settle comes before the
    // check, so a load that had begun would still show.
    ranking.userInfo->profileButton->Click();
    EXPECT_FALSE(ranking.loadingObje->IsActive());

    // Closing the dialog without a name counts as an answer, and another tab must not bring it
    // back.
    ranking.nameChange->nameChengeDialog->closeButton->Click();
    ranking.TabChenge(Tab::all);
    Settle();
    EXPECT_FALSE(ranking.nameChange->nameChengeDialog->IsActive()) << "the name is asked for once";
}

// The first tournament has id 3, so ids 2 and 3 have nothing before them and id 4 is the first
// that can ask for its predecessor.
TEST_F(Rankings, BeforeTheSecondTournamentThePreviousTabSaysThatThereIsNone) {
    fake.Answer<GetsureiKaiRankingJson>(kGetRanking);
    for (const int eventId : {2, 3, 4}) {
        RankingManager& ranking = OpenTournament(eventId);
        // Opening sends a request of its own, and the record of requests grows over the loop, so
        // the count is taken after opening.
        const size_t asked = fake.Sent(kGetRanking).size();
        ranking.tabs->Choose(static_cast<int>(Tab::lastTime));
        Settle();
        EXPECT_EQ(ranking.isNowButtonFilter->IsActive(), eventId < 4) << eventId;
        EXPECT_EQ(fake.Sent(kGetRanking).size(), asked + (eventId < 4 ? 0 : 1)) << eventId;
        EXPECT_EQ(ranking.rankingScrollCreated->Count(), eventId < 4 ? 0 : 1) << eventId;
        if (eventId < 4) {
            EXPECT_EQ(ranking.isNowButtonFilter->Text(), "ランキング表示まで\nあと00:00:00");
        }
    }
    EXPECT_TRUE(fake.Sent(kGetRanking).back().contains("eventId=3"));
}

// A past event's number is its id less 2. For the current id 6 the list holds ids 5, 4 and 3,
// numbered 3, 2 and 1, and the months go back from February 2026 to November 2025, over the turn
// of the year.
TEST_F(Rankings, PastEventsAreNamedByTheirOwnMonthsFromTheFirst) {
    const auto event = [](int eventId, const char* start) {
        return client::GetsureiKaiJson{.eventId = eventId, .startDateTime = start};
    };
    auto& past = Mount<RankingSuccssiveDialog>();
    past.NodeCreate(event(3, "2026/03/01 0:00"));
    EXPECT_EQ(past.nodeList->Count(), 0);
    past.NodeCreate(event(6, "2026/02/01 0:00"));
    ASSERT_EQ(past.nodeList->Count(), 3);
    EXPECT_EQ(past.nodeList->At(0)->Text(), "第3回 2026年1月");
    EXPECT_EQ(past.nodeList->At(2)->Text(), "第1回 2025年11月");
    past.NodeCreate(event(100, ""));
    ASSERT_EQ(past.nodeList->Count(), 97);
    EXPECT_EQ(past.nodeList->At(0)->Text(), "第97回") << "no month rather than a wrong one";
    // The list is cut at kMostListed, as a huge id from the server would otherwise ask for
    // billions of rows. At INT_MIN a plain subtraction would overflow.
    past.NodeCreate(event(INT_MAX, "2026/02/01 0:00"));
    EXPECT_EQ(past.nodeList->Count(), RankingSuccssiveDialog::kMostListed);
    past.NodeCreate(event(INT_MIN, "2026/02/01 0:00"));
    EXPECT_EQ(past.nodeList->Count(), 0);
}

// The first opening stops at its first failed request instead of trying all seven days. The next
// one loads ids 10 down to 4, and opening again sends nothing more. Event 3 has just three days to
// load: 3, 2 and 1.
TEST_F(Rankings, TheDailyRankingLoadsAWeekOnceAndResumesAfterAFailure) {
    DailyRankingManager& ranking = OpenDaily(10);
    EXPECT_TRUE(ranking.rankingLoadFailureDialog->IsActive());
    EXPECT_EQ(fake.Sent("GetDailyRanking").size(), 1);

    fake.Answer<DailyRankingJson>("GetDailyRanking");
    for (int opening = 0; opening < 2; ++opening) {
        ranking.Open();
        Settle();
        EXPECT_EQ(fake.Sent("GetDailyRanking").size(), 1 + 7);
    }
    EXPECT_TRUE(fake.Sent("GetDailyRanking").back().contains("eventId=4"));
    EXPECT_FALSE(ranking.loadingObje->IsActive());
    OpenDaily(3);
    EXPECT_EQ(fake.Sent("GetDailyRanking").size(), 1 + 7 + 3);
}

TEST_F(Rankings, TheWeekViewFindsThePlayerOnEachDay) {
    const auto day = [](const std::vector<DailyRankingJson::RankingDto>& rows) {
        return DailyRankingJson{.rankingDtoList = client::ToRows(rows)};
    };
    fake.Answer("GetDailyRanking", day({{5, 0, "none", 1, 0}, {7, 0, "甲", 2, 8000, "満貫", "2025/04/10 9:00:00"}}));
    fake.Answer("GetUserDaily", client::UserDailyJson{.userDaily = {{.user_id = 7}}});
    DailyRankingManager& ranking = OpenDaily(1);
    // The row with 0 points is dropped, so the player moves up to first place.
    EXPECT_THAT(Lines(ranking), ElementsAre("1st 甲 8000 2回"));

    // User 7 on platform 1 is somebody else, so that day has a date but no place. An unreadable
    // date leaves the day blank and keeps the place and points. Entry 4 adds no line.
    ranking.dailyRankingJson[1] = day({{7, 1, "another platform", 1, 1000, "", "2025-04-09 10:00:00"}});
    ranking.dailyRankingJson[2] = day({{1}, {7, 0, "甲", 1, 1500, "", "no date"}});
    ranking.dailyRankingJson[4] = day({{7}});
    // The second opening must refill the same three lines and not append to them.
    for (int opening = 0; opening < 2; ++opening) {
        RowOf(ranking, 0).profileButton->Click();
        Settle();
        ranking.userProfileDialog->tabs->Choose(1);
        QStringList week;
        for (const auto* node : ranking.userProfileDialog->dailyWeekRankDialog->nodeList->All()) {
            week << node->day->Text() + "|" + node->rank->Text() + "|" + node->point->Text();
        }
        EXPECT_THAT(week, ElementsAre("4/10|1位|8000", "4/9|-位| - ", "|2位|1500"));
    }
}

class RecyclingList : public SceneTest {
protected:
    // Rows are 50 high. The controller decides how many items there are, and the Step lets the
    // list fill before a test reads it.
    InfiniteScroll& MakeList(std::unique_ptr<IInfiniteScrollSetup> controller) {
        auto& list = Mount<InfiniteScroll>([] { return std::make_unique<Item>(); }, 50);
        list.AddController(std::move(controller));
        Step();
        return list;
    }
    InfiniteScroll& MakeList(int count) {
        auto controller = std::make_unique<ItemControllerLimited>();
        controller->max = count;
        return MakeList(std::move(controller));
    }
    /// The numbers of the rows that are on, from the top.
    static QString Shown(const InfiniteScroll& list) {
        // A recycled row keeps its index but changes its offset, so the texts are sorted by offset
        // to get the order on the screen.
        QMap<double, QString> texts;
        for (ScrollRow* row : list.rows->All()) {
            if (row->IsActive()) texts[row->Offset()] = row->Find<Item>()->uiText->Text();
        }
        return texts.values().join(' ');
    }
};

TEST_F(RecyclingList, NineRowsServeAnyLength) {
    EXPECT_EQ(Shown(MakeList(3)), "01 02 03");
    InfiniteScroll& list = MakeList(10'000);
    EXPECT_EQ(list.Length(), 500'000);
    int refills = 0;
    QObject::connect(&list, &InfiniteScroll::onUpdateItem, [&] { ++refills; });

    // Two rows are kept above the view, so 100 moves nothing. At 120 the first row goes from 0 to
    // 9 * 50 = 450, right below the ninth at 400.
    list.ScrollTo(100);
    EXPECT_EQ(refills, 0);
    list.ScrollTo(120);
    EXPECT_EQ(list.rows->At(0)->Offset(), 450);
    list.ScrollTo(499'900);
    EXPECT_EQ(Shown(list), "9997 9998 9999 10000");
    EXPECT_LE(refills, 2 * 9) << "a leap skips what lies between";
    // Scrolled above the start, two of the nine rows have no item to show and are off.
    list.ScrollTo(-60);
    EXPECT_EQ(Shown(list), "01 02 03 04 05 06 07");
    EXPECT_EQ(list.rows->Count(), 9);
}

TEST_F(RecyclingList, EndlessListsCountOnOrRepeat) {
    InfiniteScroll& counting = MakeList(std::make_unique<ItemControllerInfinite>());
    InfiniteScroll& looping = MakeList(std::make_unique<ItemControllerLoop>());
    // At 5000 the top row is at 4900, item 99. The loop has nine items, and index 98 % 9 = 8 gives
    // "09".
    for (const int distance : {200, 5000}) {
        counting.ScrollTo(distance);
        looping.ScrollTo(distance);
    }
    EXPECT_EQ(Shown(counting), "99 100 101 102 103 104 105 106 107");
    EXPECT_EQ(Shown(looping), "09 01 02 03 04 05 06 07 08");
}

TEST_F(RecyclingList, ACancelledKeyboardLeavesTheFieldAsItWas) {
    auto& field = Mount<scene::Input>();
    field.SetText("before");
    // The test keeps its own handle on the keyboard that the button opens, so that it can cancel
    // it later.
    const auto keyboard = std::make_shared<TouchScreenKeyboard>("typed");
    field.Add<InputFieldButton>([&](const QString&) { return keyboard; })->Click();
    Step();
    EXPECT_EQ(field.Text(), "typed");
    keyboard->wasCanceled = true;
    Step();
    EXPECT_EQ(field.Text(), "before");
    EXPECT_FALSE(keyboard->active);
}

}  // namespace
