#pragma once

#include "client/remote/GeneralController.h"
#include "services/incentive/IncentiveController.h"
#include "services/prompt/ExitDialog.h"
#include "services/prompt/InductionMahjongDialog.h"
#include "services/prompt/MarketInduction.h"
#include "services/prompt/RateDialog.h"

namespace services {

/// What the title holds of this layer: the request for the remote settings, and the dialogs that they steer.
class TitlePrompts : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(client::GeneralController, general)
    SCENE_CHILD(services::InductionMahjongDialog, invitation, InductionMahjongDialog::Place::Title)
    SCENE_CHILD(services::IncentiveManager2, incentive, IncentiveManager2::kTitleSpot)
    SCENE_CHILD(services::TitleRateDialog, review)
    SCENE_CHILD(services::MarketInduction, update)
    SCENE_HIDDEN(services::ExitDialog, exitDialog)

public:
    /// The dialogs that the back key closes. The update prompt is none of them, since it may be forced.
    std::vector<scene::Object*> Closable() const {
        return {invitation->dialog, incentive->incentiveDialog, review->dialog};
    }
};

}  // namespace services
