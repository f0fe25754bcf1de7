#pragma once

#include "online/event/EventRequests.h"
#include "scene/widgets/Widgets.h"

namespace online {

/// A dialog about tickets and their pieces. Each view shows the labels that suit its occasion.
class TicketShowDialog : public scene::Dialog {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Label, ticketCountInfo, "欠片が集まり、月例会チケットになりました！")
    SCENE_CHILD(scene::Label, ticketMaxCountInfo)
    SCENE_CHILD(scene::Label, ticketPieceCountInfo)
    SCENE_CHILD(scene::Label, ticketProgressInfo)
    SCENE_PROPERTY(double, progress, Progress)  ///< The pieces held, as a part of a ticket.

public:
    /// `activeAction` runs whenever the dialog opens.
    void SetUp(const client::TicketJson& ticketJson, Action activeAction = {});
    void SetUp(int needPiece);
    /// Shows the pieces before, and a moment after the dialog has come into view the pieces after.
    scene::Routine IncreaceEffect(int needCount, int before, qint64 after, Action finish);

protected:
    void OnEnable() override;

private:
    void ShowProgress(qint64 pieces, int needCount);

    Action activeAction_;
};

}  // namespace online
