#pragma once

#include "scene/widgets/Widgets.h"

namespace game {
class MahjongManager;
}

namespace table {

/// The calls-off toggle. While it is on, the user's seat passes every chi, pon and open kan; each hand starts with it
/// off.
class NakiSkipManager : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SCENE_CHILD(scene::Button, nakiSkipText)
    SCENE_PROPERTY(bool, skipping, Skipping)

public:
    explicit NakiSkipManager(game::MahjongManager& table);

    void NakiSkipChenge();
    void SetSkip();

protected:
    void Start() override;

private:
    void Change(bool skip);
    void NakiSkipUpdateLayout();
    void ErrorPrint();

    game::MahjongManager& table_;
};

}  // namespace table
