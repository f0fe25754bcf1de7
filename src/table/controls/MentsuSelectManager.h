#pragma once

#include "round/seat/PlayerBase.h"
#include "scene/widgets/Widgets.h"
#include "tiles/tile/Hai2D.h"

namespace table {

/// Hears clean taps on a tile of the meld chooser.
class MentsuSelectHaiTouch : public tiles::HaiTouchBase {
    Q_OBJECT

public:
    void Initialize(std::function<void(int)> touchAction, int index);
    void OnPointerUp(bool dragging, bool hoverd) override;
    void OnPointerClick();

private:
    std::function<void(int)> _touchAction;
    int _index = 0;
};

class MentsuSelectHai2D : public tiles::Hai2D {
    Q_OBJECT
    SCENE_CHILD(table::MentsuSelectHaiTouch, mentsuSelectHaiTouch)

public:
    using Hai2D::Initialize;
    void Initialize(rules::IHai hai, std::function<void(int)> touchAction, int index, const QString& color);
    rules::IHai GetIHai() const { return Hai(); }
    tiles::HaiTouchBase* Receiver() const override { return mentsuSelectHaiTouch; }
};

/// Takes the hand's place when a call can be made in several ways. A tap on a tile lifts a meld that uses it, and
/// further taps go through the others. Declare it with SCENE_HIDDEN.
class MentsuSelectManager : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(table::MentsuSelectHai2D, nodeList)
    SCENE_CHILD(scene::Button, decisionButton, "決定")
    SCENE_CHILD(scene::Button, cancelButton, "戻る")

public:
    MentsuSelectManager();

    /// What the chooser hides while it is open.
    std::vector<scene::Object*> nonActiveObjes;

    void SetInfo(game::MentsuCallback finish, rules::HaiList haiList, const game::NakiParam& nakiParam,
                 const rules::MentsuList& mentsuList, rules::NakiType nakiType);
    void Select(int index);
    void Decision();
    void Close();

private:
    const rules::IMentsu& Selected() const { return mentsuComb[lastSelectIndex][selectionProgress]; }

    /// For each tile shown, the candidates that hold it.
    std::vector<rules::MentsuList> mentsuComb;
    int lastSelectIndex = 0;
    int selectionProgress = 0;
    game::MentsuCallback _finish;
};

}  // namespace table
