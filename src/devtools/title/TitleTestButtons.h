#pragma once

#include "devtools/probes/TestS2.h"
#include "shell/title/TitleManager.h"

namespace devtools {

/// The developer's buttons on the title, made in developer mode only.
class TitleTestButtons : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SCENE_CHILD(scene::Button, openButton, "開発")
    SCENE_HIDDEN(scene::Dialog, card)
    SCENE_LIST(scene::Button, buttons)
    SCENE_CHILD(scene::Button, offButton, "開発者モードを終了")
    /// What the latest button did.
    SCENE_CHILD(scene::Label, outcome)
    SCENE_HIDDEN(devtools::TestS2, meshTest, SampleTexture(), QRectF(0, 0, 300, 200))

public:
    explicit TitleTestButtons(shell::TitleManager& title);

    /// Until the next launch.
    void DebugModeOff();
    void Test_DefectReportSend();
    void Test_UpdateTutorialProgress(int progress);
    void TestAA();
    void TestLocalNotification();
    void Test_ResetLoginBonus();
    void Test_FastKyokuEnd();
    void Test_Referrer();

private:
    static TestS2::Texture SampleTexture();
    void ReloadTitle();

    shell::TitleManager& title_;
};

}  // namespace devtools
