/*
 * Books a game's points, then plays the count from the old total to the new as a coroutine.
 * Refresh writes the texts and sets the gauge's target, while Update moves the gauge towards it on
 * its own.
 */
#include "online/level/GetRankPointDialog.h"

#include <cmath>

#include "online/level/MstRankInfo.h"
#include "online/text/NumberText.h"
#include "store/debug/MahjongDebugManager.h"

namespace online {

void GetRankPointDialog::SetInfo(int place) {
    // Read first, because SetRank overwrites the saved total.
    const int before = MstRankInfo::UserPoints();
    const int change = MstRankInfo::SetRank(place);
    if (change != 0) StartCount(before, before + change);
}

void GetRankPointDialog::Test(int from, int to) {
    if (store::Debug().DebugMode) StartCount(from, to);
}

void GetRankPointDialog::StartCount(int from, int to) {
    root->SetActive(true);
    StopAllRoutines();
    StartRoutine(Count(from, to));
}

scene::Routine GetRankPointDialog::Count(int from, int to) {
    // Keeps the count from running unseen before the window is on show.
    co_await scene::Until([this] { return root->IsLive(); });
    const bool rising = from < to;
    subPointText->SetActive(true);
    subPointText->SetColor(rising ? upColor : downColor);

    int level = MstRankInfo::GetRank(from);
    for (int frame = 1; frame <= animationFrameTime; ++frame) {
        // animationFrameTime is a float, so the division keeps its fraction: from 1 to 10, frame
        // 50 of 100 gives 5.5, and the last frame gives exactly 10.
        const float points = std::lerp(float(from), float(to), frame / animationFrameTime);
        Refresh(points, to);
        const int reached = MstRankInfo::GetRank(static_cast<int>(points));
        if (reached != level) eventReceiver->StartAnimation(rising ? "Up" : "Down", 0);
        // At the start and at a change of level the gauge jumps, as easing would sweep it back
        // across its whole width.
        if (reached != level || frame == 1) gauge->SetFillAmount(fillTarget_);
        level = reached;
        co_await scene::NextFrame();
    }
    co_await scene::Seconds(0.5);
    subPointText->SetActive(false);
}

void GetRankPointDialog::Refresh(float points, int target) {
    const int whole = static_cast<int>(points);
    rankText->SetText(QString("Lv.%1").arg(MstRankInfo::GetRank(whole)));
    pointText->SetText(MstRankInfo::NeedPointString(whole));
    subPointText->SetText(SignedText(target - whole));
    fillTarget_ = MstRankInfo::NeedPointProgerss(points);
}

void GetRankPointDialog::Update() {
    const double gap = fillTarget_ - gauge->FillAmount();
    // The last invisible bit is a jump too, so that the gauge comes to rest and the window stops drawing.
    const bool jump = std::abs(gap) > 0.2 || std::abs(gap) < 0.001;
    // Otherwise a tenth of the gap is closed at each update: a gap of 0.1 moves the gauge by 0.01.
    gauge->SetFillAmount(jump ? fillTarget_ : gauge->FillAmount() + gap * 0.1);
}

}  // namespace online
