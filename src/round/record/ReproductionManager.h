#pragma once

#include <array>

#include "round/record/ReproductionKyokuData.h"
#include "scene/Declare.h"
#include "scene/widgets/Widgets.h"

namespace game {

/// `Record` is live play. `Play` takes every decision from the record: a replay, a tutorial or a resumed hand.
enum class ReproductionManageType { None, Record, Play };

/// The current hand record and whether it is being written or followed, both for the whole run; and, on the table, the
/// replay's speed control.
class ReproductionManager : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    /// The speed control, captioned with the chosen speed.
    SCENE_HIDDEN(scene::Button, timeIntervalParamsText)
    /// The notice that the record cannot be played (any further).
    SCENE_HIDDEN(scene::Object, loadfailureObject)

public:
    ReproductionManager();

    static ReproductionManageType Mode();
    static void SetMode(ReproductionManageType mode);
    static bool IsPlay() { return Mode() == ReproductionManageType::Play; }
    static bool IsRecord() { return Mode() == ReproductionManageType::Record; }

    static ReproductionKyokuData& Data();
    /// Replaces the current record, also when the text is refused. Answers as `ReproductionKyokuData::Load`.
    static int LoadReproductionData(const QString& text);
    static void CreateRecordData();
    static void RecordStartYamaHai(rules::HaiSpan yama);
    /// Only live play is recorded.
    static void RecordReproductionAction(ReproductionAction action);
    /// The recorded action to be followed now; null in live play and past the record's end.
    static const ReproductionAction* NextAction();

    /// Developer aids: the record's text, to a file and to the log.
    static void RecordSaveLocal();
    static void KyokuDataPrint();

    /// Moves through the speeds fast, medium and slow, and remembers the choice.
    void TimeInterbalChenge(int step);
    void LoadFailure();

protected:
    void Start() override;

private:
    int nowTimeIntevalIndex = 0;
};

}  // namespace game
