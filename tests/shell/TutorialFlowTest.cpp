/*
 * Checks the flows of tutorial messages and the content of the tutorial hands and texts. The flow
 * test builds its own root and flows, drives them with clicks and simulated time, and reads the
 * switches and the cover that they change. The content tests take each record and text list by
 * tutorial id and compare them with short written forms, so a change to that data must be repeated
 * here.
 */
#include "shell/tutorial/TutorialManager.h"
#include "support/scene/SceneTest.h"

namespace {

using shell::TutorialFlow;
using shell::TutorialManager;
using testing::ElementsAre;
using Type = game::ReproductionActionType;

class TutorialGroups : public SceneTest {
protected:
    TutorialGroups() {
        root = runtime->Screen()->Add<shell::TutorialFlowRoot>(switches);
        root->SetActive(false);
        root->cover = &Mount<scene::Object>();
    }
    // The order of calls matters: flows join the list in turn, and Initialize deals out its texts
    // in that order, whatever the keys. Flows with the same key form one group, read one after the
    // other.
    TutorialFlow& Add(int key, const shell::TutorialStep& step = {}) {
        TutorialFlow& flow = *root->tutorialFlowList.emplace_back(root->Add<TutorialFlow>(step));
        flow.reproductionIndex = key;
        flow.objectCloseNext = flow.nextButton;
        flow.nextButton->SetActive(true);
        return flow;
    }
    // The half second takes the flow past the moment after opening in which a tap is ignored. The
    // step then lets the click take effect.
    void Read(TutorialFlow& flow) {
        RunFor(0.5);
        flow.nextButton->Click();
        Step();
    }

    shell::TutorialSwitches switches;
    shell::TutorialFlowRoot* root;
};

TEST_F(TutorialGroups, OpenOnceEachAndOnlyInRisingOrder) {
    Add(10);
    TutorialFlow& first = Add(12);
    TutorialFlow& second = Add(12, {.openNotDahaiSet = true});
    TutorialFlow& loose = Add(13);
    loose.setDictionary = false;
    TutorialFlow& last = Add(14, {.notCallDahaiSelect = true});
    // Six texts meet five flows: the fourth flow added, the one with key 13, gets "d", and the
    // sixth text is left over.
    root->Initialize({"a", "b", "c", "d", "e", "never shown"});
    EXPECT_EQ(loose.text->Text(), "d");
    // Key 11 has no flow at all, and key 13 has one, but with setDictionary off it can't be opened
    // by its key.
    EXPECT_FALSE(root->IndexJudge(11) || root->IndexJudge(13));

    root->OpenTutorialFlow(12);
    first.nextButton->Click();
    Step();
    EXPECT_TRUE(first.IsLive()) << "a tap in the moment of opening";
    EXPECT_TRUE(switches.autoSetDahai);
    Read(first);
    EXPECT_TRUE(second.IsLive() && root->tutorialFlowWait && !root->cover->IsActive());
    Read(second);
    EXPECT_TRUE(!root->tutorialFlowWait && root->cover->IsActive());
    // With 12 opened, neither 12 nor the lower 10 may open any more, although 10 was not shown.
    EXPECT_FALSE(root->IndexJudge(10) || root->IndexJudge(12));

    root->OpenTutorialFlow(14);
    Read(last);
    EXPECT_FALSE(root->cover->IsActive());
    EXPECT_TRUE(!switches.autoSetDahai && switches.notCallNakiBeforeFinish);
}

using TutorialContent = SceneTest;

/// "15:0r" is a riichi of seat 0 at action 15; draws and discards are left out.
std::string Course(const game::ReproductionKyokuData& record) {
    // The counter moves on for draws and discards too, so each number is a place in the whole
    // record, and the figure after the slash is the record's length. "111:0T /112" is a hand whose
    // single entry is its last action.
    std::string course;
    for (int at = 0; const game::ReproductionAction& action : record.recordReproductionList) {
        const auto type = static_cast<int>(action.actionType);
        if (type < static_cast<int>(Type::Tsumo)) {
            course += std::to_string(at) + ':' + std::to_string(action.playerIndex) + "?cp?k?rTR"[type] + ' ';
        }
        ++at;
    }
    return course + '/' + std::to_string(record.recordReproductionList.size());
}

TEST_F(TutorialContent, TheHandsTakeTheirCourses) {
    const struct {
        int userFan;
        int points;
        const char* course;
    } hands[] = {
        {3, 27000, "111:0T /112"},
        {3, 29000, "15:0r 27:1R /28"},
        {0, 29000, "6:0p 14:0c 18:0k 21:1c 23:2p 29:1c 44:0T /45"},
        {1, 29000, "19:0r 28:0T /29"},
        {3, 29000, "15:0r 39:3R /40"},
        {3, 29000, "/140"},
        {1, 27000, "31:2r 108:0r 122:2R /123"},
    };
    for (int id = 0; const auto& hand : hands) {
        game::ReproductionKyokuData record;
        ASSERT_EQ(record.Load(TutorialManager::TutorialReproductionData().value(id++)), 0);
        EXPECT_EQ(Course(record), hand.course);
        EXPECT_EQ(record.startUserBa, hand.userFan);
        EXPECT_THAT(record.playerPoint, testing::Each(hand.points));
        std::vector values = hand.points == 27000 ? std::vector{1, 27000, 0, 30000, 1, 1, 0, 5, 1, 1, 0, 1}
                                                  : std::vector{1, 29000, 0, 30000, 1, 1, 1, 5, 0, 0, 0, 1};
        // The slots after the twelve written ones are expected to be zero.
        values.resize(rules::kRuleSlotCount);
        EXPECT_EQ(record.settingValues, values);
    }
}

TEST_F(TutorialContent, TheTextsHaveTheirNumbersSilencesAndGaps) {
    const auto positions = [](int id, auto holds) {
        std::vector<int> found;
        for (int at = 0; const QString& text : TutorialManager::TutorialTextData(id)) {
            if (holds(text)) found.push_back(at);
            ++at;
        }
        return found;
    };
    std::vector<int> counts;
    std::vector<std::vector<int>> silent;
    for (int id = 0; id < shell::kTutorialCount; ++id) {
        counts.push_back(static_cast<int>(TutorialManager::TutorialTextData(id).size()));
        silent.push_back(positions(id, [](const QString& text) { return text.isEmpty(); }));
        EXPECT_THAT(positions(id, [](const QString& text) { return text.count('\n') > 3; }), testing::IsEmpty());
    }
    EXPECT_THAT(counts, ElementsAre(19, 16, 21, 13, 14, 13, 4));
    // Tutorials 0 and 2 end in an empty text, at index 18 of 19 and 20 of 21, while tutorial 3 has
    // its silence midway, at 6.
    EXPECT_EQ(silent, (std::vector<std::vector<int>>{{18}, {}, {20}, {6}, {}, {}, {}}));
    EXPECT_THAT(positions(4, [](const QString& text) { return text.contains(u"\u3000を"); }),
                ElementsAre(6, 8, 11, 12));
}

}  // namespace
