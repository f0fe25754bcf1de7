#pragma once

#include "round/Roles.h"
#include "services/advert/AdInterstitialLoadManager.h"
#include "services/prompt/InductionMahjongDialog.h"
#include "services/prompt/RateDialog.h"

namespace services {

/// What the table holds of this layer: the interstitial, the prompts after a hand or a game, and the posts of results.
class TableServices : public scene::Object, public game::ResultReporter {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(services::AdInterstitialLoadManager, adInterstitialLoadManager)
    SCENE_HIDDEN(services::SecondRateDialog, secondRateDialog)
    SCENE_HIDDEN(services::InductionMahjongDialog, invitation, InductionMahjongDialog::Place::KyokuEnd)

public:
    /// Takes up its roles at the table. So that no prompt hides a win, the invitation waits for the dialog of the point
    /// change, and the review question for that of the final standings.
    TableServices(game::Roles& roles, scene::Object& pointChange, scene::Object& standings);

    void PostHandResult(const game::FormFields& fields) override;
    void UploadWin(const game::FormFields& fields) override;
    bool RateCheck(bool win) override { return secondRateDialog->RateCheck(win); }
};

}  // namespace services
