/*
 * Keeps a record of three flags for each day in the preferences, under a prefix followed by the
 * date.
 */
#include "online/calendar/CalendarData.h"

#include "platform/Platform.h"

namespace online {
namespace {

/// Midnight is taken in UTC, since some time zones skip it once a year.
QString Key(QDate day) {
    return CalendarData::CalendarDataSave + platform::FormatDate(day.startOfDay(Qt::UTC));
}

}  // namespace

CalendarData::CalendarData(const QString& text, QDate day) : dateTime(day) {
    const QStringList flags = text.split('|');
    // "1|0" splits into two parts, so all three flags stay false.
    if (flags.size() != 3) return;
    normalGame = flags[0] == "1";
    getsureiKai = flags[1] == "1";
    ikkyokusen = flags[2] == "1";
}

CalendarData CalendarData::GetCalendarData(QDate day) {
    return {platform::Prefs().GetString(Key(day)), day};
}

void CalendarData::SetCalendarData(const CalendarData& record) {
    platform::Prefs().SetString(Key(record.dateTime), record.ToStringFormat());
}

QString CalendarData::ToStringFormat() const {
    // The conversion to int writes 1 or 0, the form that the constructor compares with.
    return QString("%1|%2|%3").arg(int{normalGame}).arg(int{getsureiKai}).arg(int{ikkyokusen});
}

}  // namespace online
