#pragma once

#include "scene/widgets/Widgets.h"

namespace online {

/// What is told of a hand before it is watched: in its row, and again in the confirmation.
class PaifuCaption : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Label, kyokuInfo)
    SCENE_CHILD(scene::Label, pointInfo)  ///< With colour markup.
    SCENE_CHILD(scene::Label, timeInfo)
    /// On the yaku tab, a yaku of the win and its reading.
    SCENE_CHILD(scene::Label, yakuInfo)
    SCENE_CHILD(scene::Label, yakuYomiInfo)
    /// On the high-score tab, the word for the hand's value.
    SCENE_CHILD(scene::Image, yakumanTypeImage)

public:
    void CopyFrom(const PaifuCaption& other) {
        for (const auto label : {&PaifuCaption::kyokuInfo, &PaifuCaption::pointInfo, &PaifuCaption::timeInfo,
                                 &PaifuCaption::yakuInfo, &PaifuCaption::yakuYomiInfo}) {
            (this->*label)->SetText((other.*label)->Text());
        }
        yakumanTypeImage->SetSprite(other.yakumanTypeImage->Sprite());
    }
};

}  // namespace online
