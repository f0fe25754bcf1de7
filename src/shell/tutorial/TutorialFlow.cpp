/*
 * Runs one lesson step from opening to closing. Switching it on applies its side effects, and each
 * frame then looks for the condition that ends it. A grouped step hands over to its root, while
 * one outside a group just switches itself off. SetInfo has to come first, since opening and
 * advancing can both go through the root pointer.
 */
#include "shell/tutorial/TutorialFlow.h"

#include "scene/Runtime.h"
#include "shell/tutorial/TutorialFlowRoot.h"
#include "table/seat/Player.h"

namespace shell {

TutorialFlow::TutorialFlow(const TutorialStep& written) : step(written) {
    SetActive(false);
    nextButton->OnClick([this] {
        // The tap only switches the button off; Update ends the step if objectCloseNext is this
        // button.
        if (scene::Time().realNow - openedAt_ >= kShortestReading) nextButton->SetActive(false);
    });
}

void TutorialFlow::SetInfo(TutorialFlowRoot& owner, const QString& words) {
    root = &owner;
    text->SetText(words);
}

QVariantList TutorialFlow::Lines() const {
    QStringList tiles = step.GapTiles();
    QVariantList lines;
    // A text without breaks of its own gets a line for each sentence.
    const QString broken = text->Text().contains('\n') ? text->Text() : text->Text().replace("。", "。\n");
    for (const QString& line : broken.split('\n', Qt::SkipEmptyParts)) {
        const QStringList runs = line.split(u'\u3000');
        QVariantList pieces;
        for (const QString& run : runs) {
            // The last run is told by address, so equal runs on a line do not confuse it. Tiles
            // are used up in order across all lines, and gaps beyond them get an empty name.
            const bool gapFollows = &run != &runs.last() && !tiles.isEmpty();
            pieces << QVariantMap{{"markup", run}, {"tile", gapFollows ? tiles.takeFirst() : QString()}};
        }
        lines << QVariant(pieces);
    }
    return lines;
}

void TutorialFlow::OnEnable() {
    openedAt_ = scene::Time().realNow;
    for (scene::Object* object : openDesAbleObjes) object->SetActive(false);
    if (step.openNotDahaiSet) root->switches.autoSetDahai = false;
    if (step.notCallDahaiSelect) root->switches.notCallNakiBeforeFinish = true;
    if (playerDahaiNext) playerDahaiNext->LeaveDiscardToUser();
}

void TutorialFlow::Update() {
    const bool closed = objectCloseNext && !objectCloseNext->IsActive();
    if (closed || (playerDahaiNext && !playerDahaiNext->GetDaHaiSelectState())) Next();
}

void TutorialFlow::OnDisable() {
    for (scene::Object* object : closeAbleObjes) object->SetActive(true);
}

void TutorialFlow::Next() {
    setDictionary ? root->FlowNext() : SetActive(false);
}

}  // namespace shell
