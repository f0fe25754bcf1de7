/*
 * Checks how one seat's hand, pond and melds lay out, colour and hide their tiles. The fixture
 * mounts two seats that share a dora list of 3p: the user's, whose hand is face up, and a
 * computer's, whose hand stays blank until opened. The tests feed tiles in through the same calls
 * a game makes, then compare the resulting views with positions worked out from the size of a
 * tile. Discards build on one another, so the order of calls within a test matters.
 */
#include "rules/tile/HaiText.h"
#include "store/saved/SaveData.h"
#include "support/scene/SceneTest.h"
#include "tiles/SeatTiles.h"

namespace tiles {
namespace {

using rules::Hai;
using rules::Hand;
using rules::NakiType;
using testing::EndsWith;
using testing::FloatNear;

// An upright tile takes kWidth across and kHeight down; a sideways one swaps the two.
constexpr float kWidth = kHaiSize.x();
constexpr float kHeight = kHaiSize.y();

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg->LocalPosition().x() << ", " << arg->LocalPosition().y();
    // Positions are sums of float sizes, so they are compared by distance with a small tolerance,
    // not for equality.
    return (arg->LocalPosition() - QVector3D(x, y, 0)).length() < 1e-4f;
}

class TileViews : public SceneTest {
protected:
    TileViews() { WatchDora(&dora); }

    /// A pon whose tile at `called` came from another seat.
    static rules::IMentsu Pon(const char* text, int called) {
        rules::HaiList tiles = Hand(text);
        // The mark goes on before the meld is built from these tiles. The text must give three
        // tiles, and `called` must be 0 to 2.
        tiles[called].SetIsNaki(true);
        return rules::Kotsu(tiles[0], tiles[1], tiles[2], true);
    }

    rules::HaiList dora = {Hai("3p")};
    SeatTiles& user = Mount<SeatTiles>(0, true);
    SeatTiles& computer = Mount<SeatTiles>(1, false);
};

TEST_F(TileViews, AHandShowsItsTilesSortedButKeepsTheirOrderOfArrival) {
    user.teHai->AddHai(Hand("1z05p9m"));
    EXPECT_EQ(ToString(user.teHai->Tiles()), "1z05p9m");
    // Only the row is sorted: suits before honours, and the plain five before the red one.
    EXPECT_EQ(ToString(ToHaiList(user.teHai->row->All())), "9m50p1z");
}

TEST_F(TileViews, RemovalTellsRedFivesFromPlainOnesAndSparesTheCalledTile) {
    user.teHai->AddHai(Hand("055p777s"));
    user.teHai->RemoveHai(Hai("5p"));
    // The result is the request less the one 7s that was spared, and it keeps the 1z although the
    // hand holds none. Two of the three 7s leave the hand.
    EXPECT_EQ(ToString(user.teHai->RemoveHai(Hand("777s1z"), Hand("7s"))), "77s1z");
    EXPECT_EQ(ToString(user.teHai->Tiles()), "05p7s");
}

TEST_F(TileViews, AHandKnowsItsCalls) {
    user.teHai->AddHai(Hand("13m55p7777s"));
    const TeHaiBase& hand = *user.teHai;
    // A red five pairs with plain ones for a pon. The yes to a kan with 1z can only come from the
    // four 7s already in the hand.
    EXPECT_TRUE(hand.IsChi(Hai("2m")) && hand.IsPon(Hai("0p")) && hand.IsAnkan(Hai("1z")) && hand.IsDaiminkan({}));
    EXPECT_FALSE(hand.IsChi(Hai("4m")) || hand.IsPon(Hai("1m")) || hand.IsDaiminkan(Hai("5p")));
}

TEST_F(TileViews, AComputersHandIsBlankUntilItIsLaidDown) {
    computer.teHai->AddHai(Hand("0s5z"));
    const HaiBase& red = *computer.teHai->HaiList()[0];
    const HaiBase& white = *computer.teHai->HaiList()[1];
    // Blank is no face at all, so that a hidden tile never reads as the white dragon.
    EXPECT_EQ(red.Sprite(), QString());
    EXPECT_EQ(white.Sprite(), QString());
    EXPECT_EQ(red.Color(), HaiBase::WhiteColor);

    // Opening turns the same tile objects over, so the references taken above stay good. The tiles
    // then lie on their backs: centre half a thickness up, face pointing upwards.
    computer.teHai->Open(true);
    EXPECT_THAT(red.Sprite().toStdString(), EndsWith("Aka/3.svg"));
    EXPECT_THAT(white.Sprite().toStdString(), EndsWith("Sangen/1.svg"));
    EXPECT_EQ(red.Color(), HaiBase::DoraMarkColor);
    EXPECT_THAT(red.Position().z(), FloatNear(kHaiSize.z() / 2, 1e-4f));
    EXPECT_THAT(red.LocalToWorld().mapVector({0, 0, 1}).z(), FloatNear(1, 1e-4f));
}

TEST_F(TileViews, ThePondWrapsTwiceAndMakesRoomForTheRiichiTile) {
    std::vector<Hai3D*> pond;
    for (int i = 0; i < 20; ++i) pond.push_back(user.kawa->SetHai(Hai("1m"), i == 6));
    EXPECT_THAT(pond[5], IsAt(5.5f * kWidth, -kHeight / 2));
    // Rows hold six, so index 6 starts the second one. It lies sideways, with its top on the row's
    // top edge, and pushes its neighbour along by kHeight instead of kWidth.
    EXPECT_THAT(pond[6], IsAt(kHeight / 2, -kHeight - kWidth / 2));
    EXPECT_THAT(pond[7], IsAt(kHeight + kWidth / 2, -1.5f * kHeight));
    // The third row starts at index 12 and keeps growing, which puts index 19 in its eighth place,
    // centred at 7.5 widths.
    EXPECT_THAT(pond[19], IsAt(7.5f * kWidth, -2.5f * kHeight));
}

// What lies beside the pond keeps clear of the tiles at rest, however many rows they take.
TEST_F(TileViews, ThePondTellsHowFarItsTilesReachTowardsTheSeat) {
    const auto reach = [](const Kawa& pond) {
        float reach = 0;
        for (const Hai3D* tile : pond.GetHai3D())
            reach = std::max(reach, tile->Scale().y() / 2 - tile->LocalPosition().y());
        return reach;
    };
    EXPECT_EQ(user.kawa->Depth(), 0);
    for (int i = 0; i < 20; ++i) {
        user.kawa->SetHai(Hai("1m"), false);
        EXPECT_THAT(user.kawa->Depth(), FloatNear(reach(*user.kawa), 1e-5f)) << i + 1 << " discards";
    }
    EXPECT_THAT(user.kawa->Depth(), FloatNear(3 * kHeight, 1e-5f)) << "the third row never wraps";
    Kawa& across = *Mount<SeatTiles>(2, false).kawa;
    for (int i = 0; i < 7; ++i) across.SetHai(Hai("1m"), i == 6);
    // The sideways tile itself reaches only kHeight + kWidth, yet the depth counts a full second
    // row.
    EXPECT_THAT(across.Depth(), FloatNear(2 * kHeight, 1e-5f)) << "a riichi tile alone in its row takes it all";

    store::SaveData::NakiHaiStayKawa.Set(false);
    for (int i = 0; i < 7; ++i) computer.kawa->SetHai(Hai("1m"), false);
    // The seventh discard is the one called; without it a single row of six is left.
    computer.kawa->Naki();
    EXPECT_THAT(computer.kawa->Depth(), FloatNear(kHeight, 1e-5f)) << "a called tile that began a row takes it away";
}

TEST_F(TileViews, ADiscardShowsOneMarkAndACalledOneStaysOrLeaves) {
    const auto discard = [&](rules::IHai hai) {
        hai.SetIsTsumoGiri(true);
        return user.kawa->SetHai(hai, false);
    };
    EXPECT_EQ(discard(Hai("1m"))->Color(), HaiBase::TsumoGiriMarkColor);
    // This tile is both drawn-and-discarded and dora, and the dora mark wins.
    const Hai3D* stays = discard(Hand("3p")[0]);
    EXPECT_EQ(stays->Color(), HaiBase::DoraMarkColor);
    EXPECT_EQ(user.GetTargetHaiBase(stays->Hai()), stays);
    user.kawa->Naki();
    EXPECT_EQ(stays->Color(), HaiBase::KanaNakiColor);
    EXPECT_EQ(user.GetTargetHaiBase(stays->Hai()), nullptr);

    store::SaveData::NakiHaiStayKawa.Set(false);
    const Hai3D* leaves = discard(Hai("9s"));
    user.kawa->Naki();
    EXPECT_FALSE(leaves->IsActive());
    // The 3p that stayed still fills the second place, while the 9s gave up the third, so the new
    // tile lands there. The list of discards below leaves out both called tiles.
    EXPECT_THAT(discard(Hai("2z")), IsAt(2.5f * kWidth, -kHeight / 2));
    EXPECT_EQ(ToString(user.kawa->GetHaiList()), "1m2z");
}

TEST_F(TileViews, AnAddedKanMovesToTheEndAndStacksOnTheCalledTile) {
    NakiHaiBase& melds = *computer.nakiHai;
    melds.Naki(Pon("222m", 1));
    melds.Naki(Pon("777z", 0));
    rules::IHai fourth = Hai("2m");
    int who = -1;
    fourth.SetIsFixed(true);
    // A fixed tile can't be added to a pon; the same tile passes once the flag is cleared.
    EXPECT_FALSE(melds.IsKaKan({&fourth, 1}, who));
    fourth.SetIsFixed(false);
    EXPECT_TRUE(melds.IsKaKan({&fourth, 1}, who));
    EXPECT_EQ(who, 1);
    EXPECT_FALSE(melds.KaKan(Hai("3m")));

    melds.Naki(melds.KaKan(fourth).value());
    ASSERT_EQ(melds.GetFuroList().size(), 2u);
    const FuroBase* kan = melds.GetFuroList()[1];
    EXPECT_EQ(kan->Mentsu().NakiType(), NakiType::KaKan);
    // Melds run leftwards from the origin. The pon of 7z now comes first and takes two upright
    // widths and one sideways length, so the kan starts after those.
    EXPECT_THAT(kan, IsAt(-2 * kWidth - kHeight, 0));
    const float middle = -kWidth - kHeight / 2;
    // Brings the bottom edge of a sideways tile level with that of the upright ones. The added
    // tile lies one kWidth above it.
    const float line = (kWidth - kHeight) / 2;
    EXPECT_THAT(kan->FuroCellBaseList()[1]->HaiList(),
                testing::ElementsAre(IsAt(middle, line), IsAt(middle, line + kWidth)));
}

TEST_F(TileViews, AClosedKanHidesItsInnerTiles) {
    user.nakiHai->Naki(rules::Kantsu::Find(Hand("9999s")).at(0));
    const auto hidden = testing::Property(&HaiBase::Reverse, true);
    EXPECT_THAT(user.nakiHai->HaiList(), testing::ElementsAre(Not(hidden), hidden, hidden, Not(hidden)));
}

TEST_F(TileViews, ALiftedTileBobsAndABlinkingOneEndsLit) {
    user.teHai->AddHai(Hand("1m"));
    auto& tile = *static_cast<Hai2D*>(user.teHai->HaiList()[0]);
    tile.SetDaHai();
    tile.AttentionStart();
    // At this moment the blink is in its dark phase, so the later check proves that stopping
    // lights the tile again.
    RunFor(0.8);
    EXPECT_NEAR(tile.Lift(), Hai2D::DaHai + 2, 0.1);
    EXPECT_FALSE(tile.attentionObject->IsActive());

    tile.ResetDaHai();
    tile.AttentionStop();
    RunFor(0.8);
    EXPECT_EQ(tile.Lift(), 0);
    EXPECT_TRUE(tile.attentionObject->IsActive());
}

}  // namespace
}  // namespace tiles
