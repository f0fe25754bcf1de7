#pragma once

#include "scene/widgets/Widgets.h"
#include "services/incentive/Incentive.h"

namespace services {

class IncentiveEventBase;

/// Asks for the judgement of one spot, and acts on the chosen entry.
class IncentiveController : public scene::Object {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit IncentiveController(int spot) : spot_(spot) {}

    /// False, and no occasion, while there is no list.
    bool Judge();
    void Last();
    void OpenUrl();
    const std::optional<client::IncentiveDto>& IncentiveDto() const { return incentiveDto_; }

    bool onEnable = false;  ///< Judges whenever it is switched on.
    QList<QPointer<IncentiveEventBase>> incentiveEventList;

protected:
    void OnEnable() override;

private:
    int spot_;
    std::optional<client::IncentiveDto> incentiveDto_;
};

class IIncentiveEvent {
public:
    virtual ~IIncentiveEvent() = default;
    virtual void OnJudge(bool judge, IncentiveController& controller) = 0;
};

/// An object that hears a controller's judgements.
class IncentiveEventBase : public scene::Object, public IIncentiveEvent {
public:
    void OnJudge(bool, IncentiveController& judged) override { controller = &judged; }
    virtual void Last();

    QPointer<IncentiveController> controller;
};

/// The incentive dialog. Until one has been shown in this run, each start of its screen fetches and judges the list.
class IncentiveManager2 : public services::IncentiveController {
    Q_OBJECT
    QML_ELEMENT
    SCENE_HIDDEN(scene::Object, incentiveDialog)
    SCENE_CHILD(scene::Label, titleText)
    SCENE_CHILD(scene::Label, messageText)
    SCENE_CHILD(scene::Button, yesButtonText)
    SCENE_CHILD(scene::Button, noButtonText)

public:
    static constexpr int kTitleSpot = 1;

    explicit IncentiveManager2(int spot);
    void Yes();
    void No() { incentiveDialog->SetActive(false); }

protected:
    void Start() override;

private:
    void OpenIfDue();
};

}  // namespace services
