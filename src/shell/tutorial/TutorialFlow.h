#pragma once

#include <QVariantList>

#include "scene/widgets/Widgets.h"
#include "shell/tutorial/TutorialScript.h"

namespace table {
class Player;
}

namespace shell {

class TutorialFlowRoot;

/// One step of a tutorial. It is made switched off, and shown while it is on.
class TutorialFlow : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SCENE_CHILD(scene::Label, text)
    /// The text by lines, each a list of `{markup, tile}`: a run of words and the tile in the gap after it, if any.
    Q_PROPERTY(QVariantList lines READ Lines CONSTANT)
    Q_PROPERTY(QStringList figure READ Figure CONSTANT)
    Q_PROPERTY(QString glyph READ Glyph CONSTANT)
    Q_PROPERTY(bool titleCard READ IsTitleCard CONSTANT)
    /// Its place in the tutorial, "3 / 18".
    SCENE_CHILD(scene::Label, progressText)
    /// On only in a step that a tap closes.
    SCENE_HIDDEN(scene::Button, nextButton, "次へ")

public:
    /// The second half of a double tap must not close a step unread.
    static constexpr double kShortestReading = 0.35;

    explicit TutorialFlow(const TutorialStep& written = {});

    void SetInfo(TutorialFlowRoot& owner, const QString& words);
    /// Goes on in the step's group; a step outside any only closes.
    void Next();

    QVariantList Lines() const;
    QStringList Figure() const { return QString(step.figure).split('\n', Qt::SkipEmptyParts); }
    QString Glyph() const { return step.glyph; }
    bool IsTitleCard() const { return step.trigger == TutorialStep::Trigger::Animation; }

    const TutorialStep step;
    /// The key of its group. Without `setDictionary` it is in none, and never holds the replay.
    int reproductionIndex = 0;
    bool setDictionary = true;
    TutorialFlowRoot* root = nullptr;

    /// Switched off when the step opens, and on when it closes.
    std::vector<scene::Object*> openDesAbleObjes;
    std::vector<scene::Object*> closeAbleObjes;
    /// The step ends when this object is off, or when this seat has chosen its discard.
    scene::Object* objectCloseNext = nullptr;
    table::Player* playerDahaiNext = nullptr;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    double openedAt_ = 0;
};

}  // namespace shell
