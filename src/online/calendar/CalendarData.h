#pragma once

#include <QDate>

namespace online {

/// The kinds of game that the user finished on one day. Saved as "1|0|1".
struct CalendarData {
    static constexpr char CalendarDataSave[] = "CDS";

    /// Any other text than three flags reads as none.
    CalendarData(const QString& text, QDate day);

    static CalendarData GetCalendarData(QDate day);
    static void SetCalendarData(const CalendarData& record);

    QString ToStringFormat() const;
    int ClearCount() const { return normalGame + getsureiKai + ikkyokusen; }
    bool IsClear() const { return ClearCount() == 3; }

    QDate dateTime;
    bool normalGame = false;
    bool getsureiKai = false;
    bool ikkyokusen = false;
};

}  // namespace online
