#pragma once

#include "shell/tutorial/TutorialFlowRoot.h"
#include "table/dialogs/TableDialogs.h"
#include "table/seat/Player.h"

namespace shell {

/// The tutorial layer of the table screen. A tutorial is the replay of a recorded hand, which this holds at chosen
/// actions to show the steps of a lesson. It makes itself the table's `TutorialHold`.
class TutorialManager : public scene::Object, public game::TutorialHold, public TutorialSwitches {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// On only when the table runs a tutorial.
    SCENE_HIDDEN(scene::Object, rootCanvas)
    SCENE_PROPERTY(shell::TutorialFlow*, shownStep, ShownStep, nullptr)
    /// What the shown step points at, and what it lets the user press: see TutorialMarks.h.
    SCENE_PROPERTY(QVariantList, marks, Marks)
    SCENE_PROPERTY(QVariantList, targets, Targets)
    /// Keeps taps from the table between steps.
    SCENE_HIDDEN(scene::Object, cover)
    SCENE_HIDDEN(scene::Label, fastNotice, "早送り中")

    SCENE_CHILD(scene::Button, skipButton, "スキップ")
    SCENE_HIDDEN(scene::Dialog, skipDialog)
    SCENE_CHILD(scene::Label, skipText)
    SCENE_CHILD(scene::Button, leaveButton, "終了する")

    SCENE_HIDDEN(scene::Object, endDialog)
    SCENE_CHILD(scene::Label, endTitle)
    SCENE_CHILD(scene::Label, endText)
    SCENE_CHILD(scene::Button, nextTutorialButton, "次のチュートリアルへ")
    /// The ways on from the end: to the list for one who came from there, else to a game or the title.
    SCENE_CHILD(scene::Button, listButton, "一覧へ戻る")
    SCENE_CHILD(scene::Button, playButton, "すぐに対局する")
    SCENE_CHILD(scene::Button, titleButton, "タイトルへ")

public:
    static constexpr const char* TutorialPrefsKey = "TutorialPrefsKey";

    TutorialManager(table::TableDialogs& dialogs, table::Player& user);

    // ---- Starting and reporting (TutorialStart.cpp)

    /// The current tutorial, from 0, and whether it was started from the help screen's list rather than the title.
    static int& TutorialID();
    static bool& CallSettingMode();
    static QStringList& TutorialReproductionData();
    static QStringList TutorialTextData(int tutorialID);
    static int StartCount(int tutorialID);

    static void TutorialStart(int tutorialID);
    /// Tells the general server the number of the tutorial reached.
    static void UpdateTutorialProgress(int progress);
    static void SkipTutorialProgress() { UpdateTutorialProgress(kTutorialCount); }

    // ---- At the table

    bool FlowWait(int recordIndex) override;
    bool AutoSetDahai() const override { return autoSetDahai; }
    bool NotCallNakiBeforeFinish() const override { return notCallNakiBeforeFinish; }

    void NextTutorial();
    void EndTutorial();
    void ReturnTutorialCommentary();
    void TutorialSkip();
    void RightNowPlay();

    /// The steps of the current tutorial.
    TutorialFlowRoot* const tutorialFlowRoot = AddNamed<TutorialFlowRoot>("tutorialFlowRoot", false, *this);

protected:
    void Start() override;
    void Update() override;

private:
    void WriteDialogs();
    void Point();

    // TutorialStaging.cpp
    void Stage(const TutorialScript& script);
    TutorialFlow* AddStep(const TutorialStep& step, const TutorialMoment& moment);
    void SetTrigger(TutorialFlow& flow);
    void FastForward(TutorialFlow& from, TutorialFlow& to);
    void OpenAfter(TutorialFlow* previous, TutorialMoment::Cue cue, scene::Object* next);

    table::HandEndFlow& handEnd_;
    table::Player& user_;
    game::MahjongManager& mahjongManager;
    /// Goes on when the user has been through the hand's results.
    scene::Object* const resultsClosed_ = AddNamed<scene::Object>("resultsClosed", false);
    std::vector<scene::Object*> settingModeObjes = {listButton};
    std::vector<scene::Object*> startModeObjes = {playButton, titleButton};
};

}  // namespace shell
