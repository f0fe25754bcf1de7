/*
 * Plays staged hands to their end and compares what was booked for the user with the full expected
 * result. A script becomes a record, the table plays it, and the outcome is read from the
 * statistics in the store and from the spy, which collects posted lines, uploads, event results
 * and adverts. Statistics are compared as whole maps, so a counter that moves unexpectedly fails a
 * test just as a missing one does.
 */
#include "support/round/Hands.h"
#include "support/round/RoundTest.h"

namespace {

using namespace hands;
using store::RecordType;
using enum store::RecordType;
using enum rules::SettingType;

class BookingTest : public RoundTest {
protected:
    /// All the statistics that are not 0, by their number.
    static std::map<int, int> Counters() {
        // Leaving out zeros lets a test name just the counters that its hand moves. A counter
        // numbered 1400 or above would escape the comparison.
        std::map<int, int> counters;
        for (int number = 0; number < 1400; ++number) {
            if (const int value = store::RecordData::GetKey(number)) counters[number] = value;
        }
        return counters;
    }

    // Plain numbers as keys let named counters and computed members of a family share one map. A
    // type listed twice keeps its later value.
    static std::map<int, int> Numbered(std::initializer_list<std::pair<RecordType, int>> counters) {
        std::map<int, int> numbered;
        for (const auto& [type, value] : counters) numbered[static_cast<int>(type)] = value;
        return numbered;
    }

    // A family is a run of consecutive numbers, and the index, an int or an enum, is the offset:
    // Member(hanIndexStart, 1) is the number right after hanIndexStart.
    template <class Index>
    static RecordType Member(RecordType family, Index index) {
        return static_cast<RecordType>(static_cast<int>(family) + static_cast<int>(index));
    }

    // The flag is set after staging and before the table opens, so the table finds it from its
    // start. A failed ASSERT_TRUE leaves only this helper; the calling test runs on.
    void PlayEvent(bool game::GameState::*mode, const game::HandScript& script) {
        game::MahjongManager::InitializeStagedHand(script.ToRecord());
        State().*mode = true;
        OpenTable();
        ASSERT_TRUE(FinishHand());
    }
};

TEST_F(BookingTest, TheUsersWinIsCountedPostedAndUploaded) {
    // Riichi, ippatsu, tsumo, pinfu, tanyao, one dora and one ura dora: the dealer's haneman.
    Play({.hands = {kPinfu}, .moves = ".4 +1z riichi - .3 +8m tsumo", .dora = "1m", .ura = "2p", .honba = 1});

    using rules::YakuName;
    // A dealer's haneman is 18000, one honba adds 300, and the user's own riichi stick of 1000
    // comes back. The posted line agrees: 25000 - 1000 + 19300 = 43300.
    const int gain = 18000 + 300 + 1000;
    // clang-format off
    EXPECT_EQ(Counters(), Numbered({
        {kyokuCount, 1}, {userMenzenKyokuCount, 1}, {userReachKyokuCount, 1}, {userReachPreEmptKyokuCount, 1},
        {userHoraCount, 1}, {userHoraPointSum, gain}, {userHoraPointMan, gain}, {userHoraPointMin, gain},
        {userHoraCount3900, 1}, {userHoraCount7700, 1}, {userHoraCount11600, 1}, {userHoraJunmokuSum, 3},
        {userTsumoHoraCount, 1}, {userIppatsuHoraCount, 1}, {userTsumoIppatsuHoraCount, 1},
        {userReachHoraCount, 1}, {userReachHoraPointSum, gain},
        {userHoraHanPoint1Count, 5}, {Member(hanIndexStart, 1), 5}, {userDoraGetSum, 1}, {userUraDoraGetSum, 1},
        {Member(mankanIndexStart, rules::MankanType::Haneman), 1},
        {Member(yakuIndexStart, YakuName::Reach), 1}, {Member(yakuIndexStart, YakuName::Ippatsu), 1},
        {Member(yakuIndexStart, YakuName::MenzenTsumo), 1}, {Member(yakuIndexStart, YakuName::Pinfu), 1},
        {Member(yakuIndexStart, YakuName::Tanyao), 1},
    }));
    // clang-format on
    EXPECT_TRUE(Table().uraDoraRoot->IsActive());

    ASSERT_EQ(spy.lines.size(), 1);
    QStringList line = spy.lines[0]["data"].split(',');
    // takeAt also removes the field, so the comparison below covers just the others.
    EXPECT_TRUE(line.takeAt(21).endsWith("Ton"));
    EXPECT_EQ(line.join(','),
              "自分ツモ,43300,19300,7,20,3,東,東,1,1,M8,M2,P3,1,0,跳満,立直,,CPU Lv1_CPU Lv1_CPU Lv1,"
              "M2M3M4M6M7P3P4P5S5S6S7S8S8,,縦,,,,,,,●×××××●●●●" +
                  QString("×").repeated(40) + ',' + QString("×").repeated(25));
    EXPECT_EQ(spy.lines[0]["cpuLevelAvarage"], "1");

    ASSERT_EQ(spy.uploads.size(), 1);
    // The uploaded point is the bare 18000, without honba and stick, unlike the counters.
    // filterYaku repeats the 50 marks of the posted line, with 1 for ● and 0 for ×.
    EXPECT_EQ(spy.uploads[0], (TableSpy::Form{{"description", "跳満 "},
                                              {"han", "7"},
                                              {"data", Record().GetStringFormat()},
                                              {"platform", "0"},
                                              {"point", "18000"},
                                              {"filterYaku", "1000001111" + QString(40, '0')},
                                              {"filterYakuman", QString(25, '0')},
                                              {"manganType", "2"}}));
}

// The four han of the pinfu hand give 7700 and the mangan 8000, together 15700. That sum is booked
// in the 11600 class alone, whereas a win counts in each class that it reaches. Facts about the
// winners are counted per winner, so two closed hands give 2.
TEST_F(BookingTest, ADealInCountsInOneClassAndForEveryWinner) {
    // 3 + 1 han with riichi and ippatsu, and a mangan.
    Play({.hands = {"", kPinfu, "", kMangan}, .moves = ".5 + riichi - .2 +8m - ron ron", .houseRules = {{Daburon, 1}}});
    // clang-format off
    EXPECT_EQ(Counters(), Numbered({
        {kyokuCount, 1}, {userMenzenKyokuCount, 1},
        {userHoujuKyokuCount, 1}, {userHoujuPointSum, 15700}, {userHoujuKyokuCount11600, 1}, {userHoujuJunmokuSum, 3},
        {userHoujuPlayerIsMenzenCount, 2}, {userHoujuPlayerIsReachCount, 1}, {userHoujuPlayerIsIppatsuCount, 1},
    }));
    // clang-format on
    EXPECT_EQ(spy.lines.at(0)["resultType"], "放銃");
    EXPECT_TRUE(spy.uploads.empty());
}

TEST_F(BookingTest, ADrawThatKeepsTheDealer) {
    // Alone in tenpai, the dealer collects 1000 from each other seat, hence 28000 and 3000 in the
    // line. Keeping the deal at two honba brings the longest run to 4.
    Play({.hands = {kWinds}, .moves = "...", .honba = 2});
    EXPECT_EQ(Counters(), Numbered({{kyokuCount, 1},
                                    {userMenzenKyokuCount, 1},
                                    {ryukyokuCount, 1},
                                    {userRyukyokuTenpaiKyokuCount, 1},
                                    {rensouKyokuCount, 1},
                                    {maxRensouCount, 4}}));
    EXPECT_TRUE(spy.lines.at(0)["data"].startsWith("流局,28000,3000,0,0,18,東,東,2,0,,"));
    EXPECT_EQ(spy.adverts, 0);
}

TEST_F(BookingTest, TheTournamentHearsTheResultAndPutsItsEntryRight) {
    spy.eventId = 7;
    PlayEvent(&game::GameState::GetsureiKaiMode,
              {.hands = {kPinfu}, .moves = "+8m - ron", .userFan = rules::Fan::Nan, .kyoku = 4});

    ASSERT_EQ(spy.eventResults.size(), 1);
    const game::EventResult& result = spy.eventResults[0];
    EXPECT_EQ(std::tuple(result.rank, result.hora, result.battleCount, result.tensu), std::tuple(1, 1, 1, 27000));
    // The result says rank 1, yet the store holds -3: what is booked is a correction from fourth
    // place, 1 - 4, and no entry was booked before it here.
    EXPECT_EQ(store::RecordData::GetGetsureiKaiData(store::EventRecordType::rank, 7), -3);
    EXPECT_EQ(store::RecordData::GetGetsureiKaiData(store::EventRecordType::topCount, 7), 1);
    EXPECT_EQ(spy.lines.at(0)["battleType"], "-1");
    EXPECT_EQ(spy.games.at(0).battleType, 2);
    spy.showStandings();
    EXPECT_TRUE(spy.rewards.empty());
}

TEST_F(BookingTest, TournamentsAddUpPointsFromTheFirstThatIsCountedOnTheDevice) {
    for (const auto& [eventId, tensu] : {std::pair{2, 0}, {3, 27000}}) {
        spy.eventId = eventId;
        // The spy lives through both passes, so the first result has to go before the second is
        // counted.
        spy.eventResults.clear();
        PlayEvent(&game::GameState::GetsureiKaiMode,
                  {.hands = {kPinfu}, .moves = "+8m - ron", .userFan = rules::Fan::Nan, .kyoku = 4});
        ASSERT_EQ(spy.eventResults.size(), 1);
        EXPECT_EQ(spy.eventResults[0].tensu, tensu) << eventId;
        EXPECT_EQ(store::RecordData::GetGetsureiKaiData(store::EventRecordType::totalTensu, eventId), tensu) << eventId;
    }
}

TEST_F(BookingTest, TheEventsIgnoreTheUsersRules) {
    // Random rules come first, so that the expected text cannot match merely because the settings
    // already held it.
    RandomizeRules();
    const auto rulesText = [] {
        return game::ReproductionKyokuData::ArrayToStringFormat(std::span(State().SettingVaules.bySlot).first(36));
    };
    game::MahjongManager::InitializeGetsureiKai();
    EXPECT_EQ(rulesText(), "1^27000^0^0^1^1^0^0^1^0^0^1" + QString("^0").repeated(24));
    // This runs on top of the tournament's rules, so a slot left unwritten would show: the fifth
    // is 1 there and 0 here.
    game::MahjongManager::InitializeDailyMode();
    EXPECT_EQ(rulesText(), "1^27000^0^0^0^1^0^0^1^0^0^1^0^0^0^0^0^1^1^1^0^0^0^0^0^0^0^1^1^1^1^0^0^0^0^0");
}

TEST_F(BookingTest, TheDailyGameIsOneHand) {
    spy.eventId = 2;
    PlayEvent(&game::GameState::DailyGameMode, {.hands = {kPinfu}, .moves = ". +8m - ron"});

    EXPECT_TRUE(Table().shukyoku);
    ASSERT_EQ(spy.eventResults.size(), 1);
    const game::EventResult& result = spy.eventResults[0];
    // Here tensu is the value of the hand, a dealer's 2900 for two han, and the stored total is
    // the final score, 25000 + 2900. In the tournament tensu is itself the final score.
    EXPECT_EQ(std::tuple(result.han, result.tensu, result.description), std::tuple(2, 2900, QString("2翻")));
    EXPECT_EQ(store::RecordData::GetDailyData(store::EventRecordType::totalTensu, 2), 27900);
    EXPECT_EQ(spy.adverts, 1);
}

}  // namespace
