#pragma once

#include "online/calendar/CalendarData.h"
#include "scene/widgets/Widgets.h"

namespace online {

/// One cell of the calendar's grid.
class CalenderNode : public scene::Object {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Flame { Empty, Future, NotClear, Clear };
    Q_ENUM(Flame)

    SCENE_CHILD(scene::Object, root)  ///< Off in a blank cell.
    SCENE_CHILD(scene::Label, day)
    SCENE_CHILD(scene::Object, todayMark)
    SCENE_CHILD(scene::Object, star)
    SCENE_PROPERTY(Flame, flame, Frame)
    SCENE_PROPERTY(int, clearCount, ClearCount)
    SCENE_PROPERTY(int, stampPosition, StampPosition)  ///< Which stamp, from 1, is being pressed on; 0 for none.

public:
    /// A record without a valid day makes a blank cell. With `isAnimation`, today's last stamp is a new one.
    void SetInfo(const CalendarData& record, QDate today, bool isAnimation);
};

}  // namespace online
