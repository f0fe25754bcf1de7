/*
 * Opens the help hub on a chosen tab and checks its panels, its paging and the layout of the
 * example tiles. Open sets the starting tab before mounting, as the hub reads it when it comes up.
 * Columns feeds a made-up record to the example view and turns the result into text, so a layout
 * can be compared in one line: "0*1**" is one tile at offset 0 and two at offset 1.
 */
#include "shell/help/CommentaryDialog.h"
#include "shell/help/HelpYakuRecords.h"
#include "support/scene/SceneTest.h"

namespace shell {
namespace {

struct HelpHub : SceneTest {
    CommentaryDialog& Open(int tab) {
        CommentaryDialog::OpenTab() = tab;
        return Mount<CommentaryDialog>();
    }

    /// The example as text: each column's offset, with a star for each of its tiles.
    QString Columns(const QString& tiles) {
        auto& node = Mount<HelpYakuModelNode>();
        // The tiles are the sixth field of a record, so five empty ones go before them.
        node.SetInfo(HelpYakuModel("^^^^^" + tiles));
        // Tiles appear one after another; a second is enough for all of them.
        RunFor(1);
        QString text;
        for (const HelpHaiNodeRoot* column : node.helpHaiNodeRootList->All())
            text += QString::number(column->Offset(), 'g', 3) + QString(column->helpHaiNode->Count(), '*');
        return text;
    }
};

TEST_F(HelpHub, TabsWrapAndShowOnePanel) {
    CommentaryDialog& hub = Open(CommentaryDialog::kTutorials);
    const auto panels = [&] {
        return std::tuple(hub.tutorialListManager->IsActive(), HelpManager::IsOpen(), hub.paifuTvManager->IsActive());
    };
    EXPECT_EQ(panels(), std::tuple(true, false, false));

    // The tutorials are the first tab, so a step left wraps to the last, 役動画, and the first click
    // right comes back.
    hub.tabLeft->Click();
    EXPECT_EQ(hub.tabLeft->Text() + hub.tabText->Text() + hub.tabRight->Text(), "役一覧役動画入門書");
    EXPECT_EQ(panels(), std::tuple(false, false, true));

    hub.tabRight->Click();
    hub.tabRight->Click();
    EXPECT_EQ(panels(), std::tuple(false, true, false));
    hub.helpManager->reverseTypeButton->Click();
    EXPECT_EQ(hub.tabText->Text(), "役一覧");
    // Moving between tabs doesn't change the tab the hub opens on.
    EXPECT_EQ(CommentaryDialog::OpenTab(), CommentaryDialog::kTutorials);
}

TEST_F(HelpHub, PagesWrapAndAnotherTabReturnsToItsList) {
    CommentaryDialog& hub = Open(CommentaryDialog::kYaku);
    HelpManager& help = *hub.helpManager;
    EXPECT_EQ(help.nodeList->At(1)->button->Text(), "立直(リーチ)");
    // Index 54 is the last of 55, so the next page is the first.
    help.nodeList->At(54)->Select();
    help.nextButton->Click();
    EXPECT_EQ(help.page->Text(), "1/55");
    EXPECT_EQ(help.helpYakuModelNode->menzenInfo->Text() + help.helpYakuModelNode->furoInfo->Text(),
              "面前:1翻副露等:-");

    hub.tabs->Choose(CommentaryDialog::kRules);
    EXPECT_TRUE(help.scrollObje->IsActive());
    // There are nine rules, so the tenth node, used by the longer list of yaku, must be hidden.
    EXPECT_FALSE(help.nodeList->At(9)->IsActive());
    help.nodeList->At(0)->Select();
    help.previousButton->Click();
    EXPECT_EQ(help.page->Text(), "9/9");
}

TEST_F(HelpHub, EachYakusExampleIsLaidOutWithTheSoundOfAFewTiles) {
    HelpManager& help = *Open(CommentaryDialog::kYaku).helpManager;
    const QStringList& heard = device.virtualAudio->order;
    EXPECT_FALSE(heard.contains("lineup_sample"));
    help.nodeList->At(3)->Select();
    // Too short for the layout to finish: the next page starts its own, and each example is heard
    // once.
    RunFor(0.1);
    help.nextButton->Click();
    EXPECT_EQ(heard, QStringList({"lineup_sample", "lineup_sample"}));
}

TEST_F(HelpHub, OnlyCalledTilesOfOneKindShareAColumn) {
    // Ids 76 and 77 are copies of one kind and both called, so they share the column at 1. An
    // upright tile moves the next column on by 1, a called column by 1.33.
    EXPECT_EQ(Columns("76,0,0_76,1,0_77,1,0_76,0,0_-1,0,0"), "0*1**2.33*");
    // Ids 80 and 76 differ in kind and get a column each. After 2.67 the empty entry and the two
    // gaps add a half together, which gives 3.17.
    EXPECT_EQ(Columns("76,1,0_80,1,0__-1,0,0_-1,0,0_120"), "0*1.33*3.17*");
}

// The last tile of an example may stand without its flags; any other short entry is a fault in the list.
TEST_F(HelpHub, AnExampleShortOfATilesFieldsShowsWhatItHasAndOnlyAShortOneBeforeTheLastIsLogged) {
    const auto logged = [&](const char* entry) {
        return std::ranges::count_if(device.log, [&](const QString& line) { return line.endsWith(entry); });
    };
    // The entry 76,1 still counts as called, so the next column is at 2.33 and not at 2.
    EXPECT_EQ(Columns("76,0,0_76,1_120"), "0*1*2.33*");
    EXPECT_EQ(logged("76,1"), 1);
    EXPECT_EQ(logged("120"), 0);
    EXPECT_EQ(Columns("76_x,0,0_120"), "0*1*2*");
    // The colon makes the whole entry match, not merely a line that ends in these digits.
    EXPECT_EQ(logged(": 76"), 1);
    EXPECT_EQ(logged("x,0,0"), 1);
    EXPECT_EQ(logged("120"), 0);
}

TEST_F(HelpHub, EveryYakusExampleShowsAllItsTilesAndLogsNothing) {
    HelpManager& help = *Open(CommentaryDialog::kYaku).helpManager;
    const QStringList records = HelpYakuModelDataStrings();
    help.nodeList->At(0)->Select();
    for (const QString& record : records) {
        const HelpYakuModel yaku(record);
        RunFor(1);
        ASSERT_EQ(help.helpYakuModelNode->kanjiName->Text(), yaku.kanjiName);
        int shown = 0;
        for (const HelpHaiNodeRoot* column : help.helpYakuModelNode->helpHaiNodeRootList->All())
            shown += column->helpHaiNode->Count();
        EXPECT_EQ(shown, std::ranges::count_if(yaku.helpHaiModelList, [](auto& tile) { return !tile.IsGap(); }))
            << yaku.kanjiName.toStdString();
        // After the last record this wraps, which the check below the loop relies on.
        help.nextButton->Click();
    }
    EXPECT_EQ(help.helpYakuModelNode->kanjiName->Text(), HelpYakuModel(records[0]).kanjiName);
    EXPECT_FALSE(std::ranges::any_of(device.log, [](const QString& line) { return line.contains("役の例"); }))
        << device.log.join('\n').toStdString();
}

TEST_F(HelpHub, TheLastCopyOfEachFiveIsRed) {
    std::vector<int> red;
    // Four ids in a row are the copies of one kind: 16 to 19 are the first five, and 19 is its
    // last copy. The tiles end at 135, so 136 lies one past them.
    for (int id = 0; id <= 136; ++id) {
        if (HelpHaiModel(QString("%1,0,0").arg(id)).GetIHai().IsAka()) red.push_back(id);
    }
    EXPECT_THAT(red, testing::ElementsAre(19, 55, 91));
}

}  // namespace
}  // namespace shell
