#pragma once

#include "online/calendar/CalenderNode.h"

namespace online {

/// The play calendar: a month of days, each stamped for the kinds of game finished on it. Make it switched off.
class CalendarManager : public scene::Dialog {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Label, yearText)
    SCENE_CHILD(scene::Label, monthText)
    SCENE_CHILD(scene::Button, leftButton)
    SCENE_CHILD(scene::Button, rightButton)
    SCENE_LIST(online::CalenderNode, nodeList)

    // Each kind has its button, which is offered at the table, and a mark while it has not been played today.
    SCENE_CHILD(scene::Button, normalGameButton, "通常対局")
    SCENE_CHILD(scene::Button, getsureiKaiButton, "月例会")
    SCENE_CHILD(scene::Button, ikkyokusenButton, "一局戦")
    SCENE_CHILD(scene::Object, normalGameAtten)
    SCENE_CHILD(scene::Object, getsureiKaiAtten)
    SCENE_CHILD(scene::Object, ikkyokusenAtten)
    SCENE_CHILD(scene::Object, getsureiKaiLock)
    SCENE_CHILD(scene::Object, ikkyokusenLock)

public:
    static constexpr int allCount = 6 * 7;

    CalendarManager();

    void Open();
    /// At the end of a game: opens with a new stamp, when the game was today's first of its kind.
    void ClearOpen();
    void ChengeMonth(int plusMonth);

    void NormalStartFromGame();
    void GetsureiKaiFromGame();
    void IkkyokusenFromGame();

protected:
    void Update() override;

private:
    bool CanShow(int plusMonth) const;
    bool CanLeave() const;
    void UpdateMonth();

    /// A day of the month shown.
    QDate dateTime_;
    bool animationFlag_ = false;
};

}  // namespace online
