/*
 * Pins down how tiles are numbered, written, sorted and grouped, and how the groups become melds
 * and a reading of a hand. A tile has a kind id, which copies share, and an original ID, which
 * names one physical copy; most tests compare text, and those where the copy matters compare
 * original IDs. The finders build runs, pairs, triplets and quads from such tiles, and MentsuComp
 * takes the resulting members. Several results fix an exact order, so a change of algorithm that
 * only reorders equal tiles will fail here.
 */
#include "Fixtures.h"
#include "rules/meld/MentsuComp.h"

namespace rules {
namespace {

using testing::ElementsAre;

// Text cannot tell equal copies apart, so order among them is checked through these IDs.
std::vector<int> OriginalIDs(HaiSpan tiles) {
    std::vector<int> ids;
    for (IHai hai : tiles) ids.push_back(hai.OriginalID());
    return ids;
}

TEST(Tile, KindsHaveTheirIdsAndNames) {
    const struct {
        const char* text;
        int id;
        const char* name;
        const char* reading;
    } cases[] = {{"1m", 0, "M1", "イーワン"},  {"1p", 10, "P1", "イーピン"}, {"9s", 28, "S9", "キュウソウ"},
                 {"0s", 24, "S5", "ウーソウ"}, {"4z", 36, "Pei", "ペー"},    {"6z", 42, "Hatsu", "ハツ"},
                 {"7z", 44, "Chun", "チュン"}};
    // Suits start at 0, 10 and 20, leaving gaps such as 9 and 29, and honours are two apart, so
    // that neighbouring honours do not look like a run. A red five shares the id and the name of
    // the plain one.
    for (const auto& [text, id, name, reading] : cases) {
        EXPECT_EQ(Hai(text).Id(), id);
        EXPECT_EQ(ToString(Hai(text).HaiName()), name);
        EXPECT_EQ(IHaiExtentions::GetHaiString(Hai(text).HaiName()), reading);
    }
    EXPECT_EQ(ToString(MahjongUtil::HaiTypeList), "123456789m123456789p123456789s1234567z");
    for (int id : {-1, 9, 29, 31, 37, 38, 45, 46, 50}) EXPECT_FALSE(IHai::FromId(id).IsValid()) << id;
    EXPECT_EQ(IHai().HaiName(), HaiName::None);
    EXPECT_EQ(FanExtentions::Parse("西"), Fan::Sha);
    // 中 is not a wind, and parsing falls back to Ton instead of failing.
    EXPECT_EQ(FanExtentions::Parse("中"), Fan::Ton);
}

TEST(Tile, TheWallHasFourOfEachKindAndThreeRedFives) {
    HaiList wall = HaiBox().Rest(true);
    for (IHai kind : MahjongUtil::HaiTypeList) EXPECT_EQ(CreateIDCount(wall)[kind.Id()], 4);
    // The wall is four layers of 34 tiles, with the suits interleaved inside a layer. Position 88
    // is 2 * 34 + 20, and 20 is 6 * 3 + 2: the seventh number in the third suit.
    EXPECT_EQ(ToString(wall[88]), "7s");
    // This empties the wall of plain tiles, so the checks on the full wall have to come first.
    std::erase_if(wall, [](IHai hai) { return !hai.IsAka(); });
    EXPECT_THAT(OriginalIDs(wall), ElementsAre(114, 115, 116));
    // The same copy is a plain five when red fives are turned off.
    EXPECT_FALSE(IHai::FromOriginalID(114, false).IsAka());
}

TEST(Tile, TextGoesBothWaysAndNamesTilesOfTheWall) {
    EXPECT_EQ(ToString(Hand("123m406p789s1122z")), "123m406p789s1122z");
    // 5550m uses up four different copies, the red one being the fourth, and each is recovered
    // from its original ID.
    for (IHai hai : Hand("5550m19p7s1457z")) EXPECT_EQ(IHai::FromOriginalID(hai.OriginalID(), true), hai);
    // Refused are a missing suit, a missing number, an unknown suit, honours outside 1 to 7, a
    // fifth copy and a space inside the text.
    for (const char* bad : {"123", "m", "1x", "8z", "0z", "11111m", "1m 2m"}) {
        EXPECT_THROW(Hand(bad), std::invalid_argument) << bad;
    }
}

TEST(Tile, SortLeavesCopiesInTheOrderThatRecordsRelyOn) {
    EXPECT_EQ(Sorted(Hand("1z0654m")), "4506m1z");
    // An invalid tile is dropped by the sort, so the result can be shorter than the input.
    EXPECT_EQ(Sorted(HaiList{Hai("2m"), IHai(), Hai("1m")}), "12m");
    // Hand gives the two 2m the IDs 3 and 37 in that order.
    EXPECT_THAT(OriginalIDs(HaiUtility::Sort(Hand("221m"))), ElementsAre(0, 37, 3));  // A stable sort gives 0, 3, 37.
}

TEST(Tile, GroupsOfAKindTakeTheirPartnersFromTheEnd) {
    const auto overlapping = HaiUtility::FindDoshuHaiList(Hand("1111m"), 3, true);
    ASSERT_EQ(overlapping.size(), 2u);
    // The copies are 0, 34, 68 and 102. A group takes a starting tile and then fills up from the
    // back, 102 before 68; with overlap allowed, the second start reuses the same partners.
    EXPECT_THAT(OriginalIDs(overlapping[0]), ElementsAre(0, 102, 68));
    EXPECT_THAT(OriginalIDs(overlapping[1]), ElementsAre(34, 102, 68));
    EXPECT_EQ(HaiUtility::FindDoshuHaiList(Hand("1111m22p"), 3, false).size(), 1u);
}

TEST(Tile, RemovalTellsARedFiveFromAPlainOne) {
    // The 9s is not in the hand and is ignored. FindList goes by kind id instead, so it returns
    // the red five along with the plain one.
    EXPECT_EQ(ToString(HaiUtility::RemoveHai(Hand("505p"), Hand("0p9s"))), "55p");
    EXPECT_EQ(ToString(HaiUtility::FindList(Hand("0p1m5p"), Hai("5p").Id())), "50p");
}

TEST(Meld, Finders) {
    // Find uses up tiles as it goes, whereas FindAll lists a run again for another copy, as with
    // the two 1m below. Given an extra tile, the finders return just the groups that this tile
    // completes.
    EXPECT_EQ(ToString(Shuntsu::Find(Hand("122334m123z"))), "123m 234m");
    EXPECT_EQ(ToString(Shuntsu::Find(Hand("1123m89p1s"))), "123m");
    EXPECT_EQ(ToString(Shuntsu::FindAll(Hand("11234m"))), "123m 123m 234m");
    EXPECT_EQ(ToString(Shuntsu::FindAll(Hand("123506m"), Hai("4m"))), "234m 345m 456m");
    // A gap counts, as in 79p, but 3m and 5m are not paired here, where a 4m lies between them.
    // Honours form no such shape.
    EXPECT_EQ(ToString(Tatsu::Find(Hand("3345m79p1s12z"))), "34m 34m 45m 79p");
    EXPECT_EQ(ToString(Toitsu::Find(Hand("111m2222p"))), "11m 22p 22p");
    // The order 5, 0, 5 comes from filling up from the end of the tiles.
    EXPECT_EQ(ToString(Kotsu::Find(Hand("5550p"))), "505p");
    EXPECT_EQ(ToString(Kotsu::Find(Hand("111m77z"), Hai("7z"))), "777z");
    EXPECT_EQ(ToString(Kantsu::Find(Hand("1111m777z"), Hai("7z"))), "7777z");
}

TEST(Meld, ARunKeepsItsIdentifierWhenACallRearrangesIt) {
    IMentsu run = Shuntsu(Hai("6p"), Hai("4p"), Hai("0p"), true);
    EXPECT_EQ(run.NakiType(), NakiType::Chi);
    // Moving a tile and marking it fixed must change neither the identifier, the middle of 4-5-6,
    // nor equality with a newly built run.
    std::swap(run.HaiList()[0], run.HaiList()[1]);
    run.HaiList()[0].SetIsFixed(true);
    EXPECT_EQ(ToString(run.IdentifierHai()), "0p");
    EXPECT_EQ(run.Clone(), Shuntsu(Hai("4p"), Hai("0p"), Hai("6p"), true));
}

TEST(Meld, AnAddedKanIsOpenAndMarksTheAddedTile) {
    const Kantsu quad = Kotsu::KaKan(Meld(NakiType::Pon, Hand("555s")), Hai("0s"));
    EXPECT_TRUE(quad.IsOpen());
    // The added tile goes last and carries the called mark, and it is still a red five.
    EXPECT_TRUE(quad.HaiList().back().IsNaki() && quad.HaiList().back().IsAka());
    EXPECT_THROW(Meld(NakiType::Chi, Hand("135m")), std::invalid_argument);
    EXPECT_THROW(Meld(NakiType::Pon, Hand("1111m")), std::invalid_argument);
}

TEST(Meld, AReadingSortsAndCountsItsMembers) {
    MentsuList members = Seat("Pon:777s AnKan:1111z").furoList;
    members.push_back(Toitsu::Find(Hand("55p")).front());
    members.push_back(Shuntsu::Find(Hand("234m")).front());
    // SortByMentsuList is a three-way comparison, hence the test against zero. It puts the run and
    // the pair before the concealed quad and the open triplet.
    std::ranges::sort(members, [](auto& a, auto& b) { return MentsuComp::SortByMentsuList(a, b) < 0; });
    EXPECT_EQ(ToString(members), "234m 55p 1111z 777s");

    const MentsuComp comp(members, Hai("5p"));
    // The quad is handed out as a triplet, 111z, and stays concealed.
    EXPECT_EQ(ToString(comp.KotsuKantsu()), "777s 111z");
    EXPECT_FALSE(comp.KotsuKantsu().back().IsOpen());
    EXPECT_THAT(comp.Print(), testing::StartsWith("M2 M3 M4 \nP5 P5 \n"));
    // With two pairs there is no single head to return.
    EXPECT_FALSE(MentsuComp(Toitsu::Find(Hand("1122m")), Hai("1m")).Janto());
}

}  // namespace
}  // namespace rules
