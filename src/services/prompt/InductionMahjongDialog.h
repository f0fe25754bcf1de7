#pragma once

#include "scene/widgets/Widgets.h"
#include "store/saved/Saved.h"

namespace services {

/// Invites the user to the full edition. Each time this object is switched on, it decides whether `dialog` is due.
/// While the full edition has no store page, it only counts.
class InductionMahjongDialog : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_HIDDEN(scene::Object, dialog)
    SCENE_CHILD(scene::Label, titleText)
    SCENE_CHILD(scene::Label, messageText)
    SCENE_CHILD(scene::Button, installButtonText)
    SCENE_CHILD(scene::Button, closeButton, "閉じる")

public:
    enum class Place {
        Title,     ///< Due by the count of hands.
        KyokuEnd,  ///< Counts a hand.
        Help,      ///< Counts an opening of the help.
        Always,
    };

    static constexpr store::Saved<int> InductionMahjongSceneCount{"InductionMahjongSceneKey", 0, store::Write::AtOnce};
    static constexpr store::Saved<int> InductionMahjongPlayCount{"InductionMahjongPlayKey", 0, store::Write::AtOnce};

    explicit InductionMahjongDialog(Place place);
    void OpenURL();
    static void CountUpPlayCount() { InductionMahjongPlayCount.Increment(); }

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool CountAndJudge() const;

    Place place_;
};

}  // namespace services
