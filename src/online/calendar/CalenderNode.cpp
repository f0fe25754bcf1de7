/*
 * Turns one day's record into what a calendar cell shows.
 */
#include "online/calendar/CalenderNode.h"

namespace online {

void CalenderNode::SetInfo(const CalendarData& record, QDate today, bool isAnimation) {
    const QDate date = record.dateTime;
    root->SetActive(date.isValid());
    day->SetText(QString::number(date.day()));
    day->SetColor(date <= today ? "#ffffff" : "#808080");
    todayMark->SetActive(date == today);
    star->SetActive(record.IsClear());
    SetClearCount(record.ClearCount());
    // Only today's cell gets a moving stamp: with two kinds played, it is number 2.
    SetStampPosition(date == today && isAnimation ? record.ClearCount() : 0);

    using enum Flame;
    // The order matters: a blank cell comes first, and a future day is never judged by its record.
    SetFrame(!date.isValid() ? Empty : date > today ? Future : record.IsClear() ? Clear : NotClear);
}

}  // namespace online
