/*
 * Checks the developer tools: generators that write lists of hand shapes to files, read-outs that
 * turn a seat into text, and small probes. A generator runs over several frames and works on one
 * job at a time, so its tests start it, wait until it is no longer busy and then compare the file
 * in the folder _Oru. The read-outs are plain calls whose whole or partial text is compared.
 */
#include <QDir>
#include <sstream>

#include "devtools/panel/ReadOuts.h"
#include "devtools/probes/FPS.h"
#include "devtools/probes/Oru_Test.h"
#include "devtools/probes/TestS2.h"
#include "devtools/shapes/ShapeGenerators.h"
#include "devtools/shapes/ShapeKeys.h"
#include "platform/Files.h"
#include "rules/meld/MentsuText.h"
#include "rules/tile/HaiText.h"
#include "store/debug/IndexDictionary.h"
#include "store/debug/MahjongDebugManager.h"
#include "support/scene/SceneTest.h"

namespace {

using namespace devtools;
using namespace devtools::ReadOuts;
using namespace testing;
using rules::Hand;

/// The last tile of the text is the drawn one.
rules::SeatView Seat(std::string_view text) {
    rules::SeatView seat{.teHai = Hand(text)};
    seat.tsumo = seat.teHai.back();
    seat.teHai.pop_back();
    return seat;
}

class Generators : public SceneTest {
protected:
    QString Folder() const { return device.device->dataPath + "/_Oru"; }
    QString SoFar(const QString& name) const { return platform::ReadFile(Folder() + '/' + name).value_or(""); }
    // The step comes first so that a job just started gets a frame before Busy() is asked. A file
    // that doesn't exist reads as an empty text.
    QString Written(const QString& name) {
        Step();
        EXPECT_TRUE(RunUntil([&] { return !tools.Busy(); }));
        return SoFar(name);
    }

    ShapeGenerators& tools = Mount<ShapeGenerators>();
};

TEST_F(Generators, FourKindsHoldAFullHandInTenWays) {
    tools.Test();
    // Four kinds with at most 4 tiles each make 14 only as 2+4+4+4, in 4 orders, or 3+3+4+4, in 6.
    EXPECT_EQ(Written("CombinationOutPut.txt"), "2444\n3344\n3434\n3443\n4244\n4334\n4343\n4424\n4433\n4442\n");
    EXPECT_EQ(device.log.last(), "finish");
}

TEST_F(Generators, FiveKindsGiveTheKeysOfTheShantenTable) {
    std::vector<Counts> vectors;
    // The routine fills `vectors` by reference while it runs, so they are read only after it has
    // ended.
    const scene::RoutineHandle run = tools.StartRoutine(tools.comb->Calculate(5, 0, 4, vectors));
    ASSERT_TRUE(RunUntil([&] { return !run.IsRunning(); }));
    QStringList keys;
    for (const Counts& vector : vectors) keys << KeyOf(vector);
    EXPECT_EQ(keys, tools.indexCreater->data);

    tools.buttons->At(1)->Click();
    const QString table = Written("IndexShanten.txt");
    EXPECT_EQ(table.count('\n'), 165);
    EXPECT_TRUE(table.startsWith("dict.Add (11444,-1);\n")) << table.left(40).toStdString();
}

TEST_F(Generators, EveryNodeButTheEmptyOnesWritesItsKey) {
    tools.KeyVertCreateAllPaturnTest(2);
    // The tree is walked depth first with the digits 0 to 4, and zeros don't show in a key. 0 and
    // 00 write nothing, 01 to 04 write 1 to 4, then node 1 writes 1, its child 10 writes 1 again,
    // and 11 to 14 follow.
    EXPECT_THAT(Written("KeyVertCreateAllPaturnTest.txt").replace('\n', ' ').toStdString(),
                AllOf(StartsWith("1 2 3 4 1 1 11 12 13 14 2 2 21 "), EndsWith("4 4 41 42 43 44 ")));
}

TEST_F(Generators, KeysReachTheDiskFrameByFrameUntilStopped) {
    tools.KeyVertCreateAllPaturnTest();
    tools.Test();  // refused: one runs at a time
    Step(2);
    tools.stopButton->Click();
    // Of 3000 nodes, the first 15 hold only zeros.
    EXPECT_EQ(Written("KeyVertCreateAllPaturnTest.txt").count('\n'), 3000 - 15);
    EXPECT_THAT(device.log, Not(Contains("FINISH")));
    // The refused Test() must not have left a file of its own.
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files).size(), 1);
}

TEST_F(Generators, ReadingsNamePlacesInTheHandAndEmptyLinesAreSkipped) {
    tools.combOutPutTextAs = "1112\n\n111000000911100000003\n44444\n3303302\n";
    tools.KeyVertTestCall();
    const QStringList lines = Written("IndexMentsuCombs.txt").split('\n');
    // Three results and the empty piece behind the last line break. The empty line gives no
    // result, and neither does 44444, which is 20 tiles.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_THAT(lines[0].section('?', 1).split('_'), Each("012,34"));
    EXPECT_EQ(lines[1], "111?012,345,678");
    EXPECT_THAT(lines[2].toStdString(), AllOf(StartsWith("3303302?"), HasSubstr("012,345,678,9AB,CD")));
    EXPECT_THAT(device.errors, ElementsAre("Too many tiles for a hand: 44444"));
}

TEST_F(Generators, TheCrossCheckReportsOnlyDisagreements) {
    tools.combOutPutTextAs = "11444\n\n213233\n";
    tools.ShantenCheck();
    // The empty line keeps its index: 11444 is 0 and agrees, so 213233 is reported as 2.
    EXPECT_EQ(Written("shantenMiddleCheck.txt"), "check Start\ni=2 haiI 213233 full 1 m 0\n\n");
}

TEST_F(Generators, AFailedWriteIsNotReportedAsDone) {
    ASSERT_FALSE(platform::AppendToFile(Folder(), "a file in the folder's place"));
    tools.ShantenCheck();
    // Called to wait for the end of the job; with a file in the folder's place there is no text to
    // read.
    Written("shantenMiddleCheck.txt");
    EXPECT_THAT(device.log, Not(Contains("finish")));
    EXPECT_THAT(device.errors, ElementsAre("書き込みに7回失敗しました\n/_Oru/shantenMiddleCheck.txt"));
}

using ReadOut = SceneTest;

TEST_F(ReadOut, OfAReadyHand) {
    const rules::SeatView seat = Seat("123m456p78s11122z9m");
    EXPECT_EQ(Debug_Shantensu(seat), "シャンテン数:\n通常0\n国士8\n七対子4");
    EXPECT_EQ(Debug_GetReachMoveHai(seat), "動かせる牌は\nM9\n");
    EXPECT_EQ(RR(seat), "111000001\n111\n11\n32\n\n");
    // A 0 separates tiles that aren't neighbours: 111 for 123m, 1 for 9m, 111 for 456p, 11 for
    // 78s, then 3 and 2 for the honours. With the five zeros between them that makes 16 digits.
    EXPECT_THAT(Debug_TeHaiToIndex(seat).toStdString(), AllOf(StartsWith("1110101110110302\n"), EndsWith("\n16桁")));
    EXPECT_THAT(GetKoritsuHai(seat).toStdString(), EndsWith("余り\nM9 \nかぶり\nTon Ton Ton "));
    EXPECT_THAT(GetMentsuAllPaturn(seat).toStdString(),
                StartsWith("総ノード数 約136\n全1パターン\n\nNo.1\n0シャンテン\n"));
    // Tile numbers are joined without a separator, and each suit starts ten higher: 1m is 0, 4p is
    // 13 and the first honour 30.
    EXPECT_EQ(Test_Conbination(seat), "allComb\nmax3\n012/131415/303030/\n");
    EXPECT_EQ(Debug_MentsuListAll(seat), "");
    EXPECT_EQ(Debug_MentsuListAll(Seat("123m456p78s11122z9s")).count('/'), 5);
}

TEST_F(ReadOut, WaitsNameTheDiscardAndNotTheDraw) {
    // The discard is the first tile of the text and the draw the last. Without M9, the 7s and the
    // drawn 8s wait for S6 and S9.
    const rules::SeatView seat = Seat("9m123m456p7s11122z8s");
    EXPECT_THAT(Debug_GetMachiHai(seat, seat.teHai[0]).toStdString(),
                AllOf(StartsWith("M9がないとき\n両面待ち\nS6 S9 "), EndsWith("\nが来ればあがれる")));
}

TEST_F(ReadOut, CutsCountMeldsAndOnlyADrawThatWasMade) {
    const rules::SeatView seat{.teHai = Hand("123m456p789s1z"), .furoList = {Meld(rules::NakiType::Pon, Hand("555z"))}};
    for (const bool full : {true, false}) {
        EXPECT_THAT(AgariCheck(seat, {}, full).toStdString(), StartsWith("length1\nシャン点0 "));
        EXPECT_THAT(AgariCheck(seat, rules::Hai("1z"), full).toStdString(), StartsWith("length1\nシャン点-1 "));
    }
}

TEST_F(ReadOut, KeysAreLookedUpGroupByGroup) {
    store::IndexDictionary::Current().outPutDict["111"] = {{{{0, 1, 2}}}};
    // The manzu 3, 3, 4, 5 and 7 give the key 21101, which has no entry. 678s gives 111 and is
    // found, and the two groups without tiles print null.
    EXPECT_EQ(KeyVertMentsuGetTest(Seat("33457m678s")), "\n none data21101\nnull\nS6S7S8 \n\nnull\nnull\n");
}

TEST_F(ReadOut, TheComputersViewIsRelative) {
    // Values are relative to the highest: 4 becomes 0.000, and 1.5 becomes 1.5 - 4 = -2.500.
    EXPECT_EQ(DiscardOrder({{rules::Hai("1m"), 1.5f}, {rules::Hai("7z"), 4}}),
              "state mentsu4狙い\nいらない順\nChun 評価値0.000\nM1 評価値-2.500\n");
    // The counts go by tile and not by the order in the hand: of 8 in all, M1 has 1 (12.5%) and M2
    // has 7 (87.5%).
    EXPECT_THAT(
        DealInChances(Seat("21m"), {1, 7}).toStdString(),
        StartsWith("シミュレーション2500回\n\n放銃する確率\nM1 12.500％\nM2 87.500％\n\nすべて\nM1 12.500％\n"));
    // Without counts the sum is zero, and the result must still be 0.000 and no division by it.
    EXPECT_THAT(DealInChances(Seat("1m"), {}).toStdString(), EndsWith("Chun 0.000％\n"));
}

using Probes = SceneTest;

TEST_F(Probes, TheFrameRateIsReadTwiceASecond) {
    store::Debug().DebugMode = true;
    const FPS& counter = Mount<FPS>();
    RunFor(0.4);
    EXPECT_EQ(counter.fps->Text(), "");
    RunFor(1);
    EXPECT_NEAR(counter.fps->Text().toInt(), 60, 1);
    // One frame that lasts ten seconds has to pull the rate down at the next reading.
    device.virtualClock->Advance(10);
    Step();
    EXPECT_LE(counter.fps->Text().toInt(), 3);
}

TEST_F(Probes, TheMeshShowsItsRectangle) {
    const TestS2& quad = Mount<TestS2>(TestS2::Texture{"picture", {200, 400}}, QRectF(50, 100, 100, 100));
    Step();
    // The rectangle is divided by the size of the texture: 50/200, 100/400, 100/200 and 100/400.
    EXPECT_EQ(quad.UvBounds(), QRectF(0.25, 0.25, 0.5, 0.25));
}

TEST_F(Probes, Selections) {
    std::ostringstream console;
    Oru_Test::Main(console);
    EXPECT_EQ(console.str(), "CD\nBD\nBC\nAD\nAC\nAB\n");

    const std::vector items{0, 1, 2, 3};
    using Lists = std::vector<std::vector<int>>;
    EXPECT_EQ(Oru_Test::GetCombinations(items, 2), (Lists{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}));
    EXPECT_EQ(Oru_Test::GetCombinations(items, 5), Lists());
    EXPECT_EQ(Oru_Test::GetCombinations(items, 0), std::nullopt);
}

}  // namespace
