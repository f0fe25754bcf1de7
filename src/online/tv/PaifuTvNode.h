#pragma once

#include "client/reply/EventReplies.h"
#include "online/tv/PaifuCaption.h"
#include "round/record/ReproductionKyokuData.h"

namespace online {

class PaifuTvManager;

/// One row of the replay TV. Rows are reused, so `SetUp` leaves nothing of the hand before.
class PaifuTvNode : public online::PaifuCaption {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Button, button)
    /// The mark of a hand that has been watched.
    SCENE_HIDDEN(scene::Object, cover)

public:
    PaifuTvNode();

    /// False when the row is not to be shown.
    bool SetUp(PaifuTvManager& manager, const client::PaifuPicUpDto& dto, game::ReproductionKyokuData data, bool seen);
    void Select();

    const client::PaifuPicUpDto& Dto() const { return _dto; }
    const game::ReproductionKyokuData& Data() const { return _data; }

private:
    bool ShowYaku();

    game::ReproductionKyokuData _data;
    client::PaifuPicUpDto _dto;
    PaifuTvManager* paifuTvManager = nullptr;
};

}  // namespace online
