#pragma once

#include <QDate>
#include <QList>

namespace online::CalenderMakerCore {

/// The weeks of a month, Sunday first. Zeros stand for the days before the 1st; the last week may be short.
inline QList<QList<int>> GetMonthCalender(int year, int month) {
    const QDate first(year, month, 1);
    QList<QList<int>> weeks = {QList<int>(first.dayOfWeek() % 7, 0)};
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        if (weeks.back().size() == 7) weeks.emplace_back();
        weeks.back() << day;
    }
    return weeks;
}

}  // namespace online::CalenderMakerCore
