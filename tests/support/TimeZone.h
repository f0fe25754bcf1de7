#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

/// Puts the process in a time zone for as long as it lives, as a device that travels or was set to another zone is.
class InTimeZone {
public:
    explicit InTimeZone(const char* zone) : before_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ")) { Set(zone); }
    ~InTimeZone() { had_ ? Set(before_.constData()) : (qunsetenv("TZ"), tzset()); }
    InTimeZone(const InTimeZone&) = delete;
    InTimeZone& operator=(const InTimeZone&) = delete;

    static void Set(const char* zone) {
        qputenv("TZ", zone);
        tzset();
    }

private:
    const QByteArray before_;
    const bool had_;
};
