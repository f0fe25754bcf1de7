#pragma once

#include <optional>

#include "scene/widgets/Widgets.h"
#include "store/saved/Saved.h"

namespace online {

/// What the tournament's screen and the daily event's have in common: the period, the help and the way into a game.
class EventScreen : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Button, backButton)
    SCENE_CHILD(scene::Button, helpButton, "遊び方")
    SCENE_CHILD(scene::Button, rankingButton, "ランキング")
    SCENE_CHILD(scene::Button, playButton, "対局する")
    SCENE_CHILD(scene::Label, durationText)
    SCENE_HIDDEN(scene::Label, durationRemainingText)
    SCENE_HIDDEN(scene::Dialog, helpDialog)
    SCENE_HIDDEN(scene::Dialog, startLoadErrorDialog)
    SCENE_HIDDEN(scene::Dialog, playErrorDialog)
    SCENE_CHILD(scene::Label, playErrorText)  ///< What the entry's failure could not confirm.
    SCENE_HIDDEN(scene::Object, loadingObje)
    SCENE_PROPERTY(bool, entering, Entering)  ///< An entry awaits its answer.

public:
    void Title();

protected:
    struct Period {
        QString startDateTime;
        QString endDateTime;
        float endTime = 0;
    };

    /// `helpFlagPrefs` is the key that remembers the first visit.
    explicit EventScreen(const char* helpFlagPrefs);

    /// Nothing until the server has named an event.
    virtual std::optional<Period> CurrentPeriod() const = 0;
    virtual bool CanEnter() const { return CurrentPeriod() && !Entering(); }
    /// Offers the back key to the event's own dialogs; true when one took it.
    virtual bool BackInDialogs() = 0;

    void Update() override;
    void ShowLoadResult(bool running);
    /// Goes to the table, with the game that `initialize` sets up, or says that the entry failed.
    void FinishEntry(bool accepted, void (*initialize)());

private:
    void Back();

    const store::Saved<int> helpSeen_;
};

/// Goes to the table for a game of live play.
void StartLiveGame(void (*initialize)());

}  // namespace online
