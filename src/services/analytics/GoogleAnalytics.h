#pragma once

#include <functional>

#include "scene/Object.h"

namespace services {

/// Reports screens and events by version 1 of the measurement protocol. Hits are neither queued nor retried, and
/// without a collector in the configuration, or without an instance, there are none.
class GoogleAnalytics : public scene::Object {
public:
    /// The first of these objects to wake, which is then kept across loads; null before.
    static GoogleAnalytics* Instance();
    static QString TrackingId();

    static void LogScreen(const QString& title);
    static void LogEvent(const QString& eventName, const QString& description);

protected:
    void Awake() override;

private:
    /// `prefix` is built at the first hit of its type and then reused, also after the device has turned.
    static void Send(QString GoogleAnalytics::*prefix, const char* type, const QString& fields, const QString& note);
    static scene::Routine Thread(QString url, std::function<void(const QString& error)> completion);

    QString screenUrl_;
    QString eventUrl_;
};

/// Reports its screen when it is switched on.
class GoogleAnalyticsScreen : public scene::Object {
public:
    explicit GoogleAnalyticsScreen(QString title = "Title") : title(std::move(title)) {}

    QString title;
    bool onEnable = true;

protected:
    void OnEnable() override;
};

/// Reports an event when its button calls `OnClick`, or when it is switched on.
class GoogleAnalyticsEvent : public scene::Object {
public:
    explicit GoogleAnalyticsEvent(QString eventName = "Click", QString description = {}, bool onEnable = false)
        : eventName_(std::move(eventName)), description_(std::move(description)), onEnable_(onEnable) {}

    void OnClick() { GoogleAnalytics::LogEvent(eventName_, description_); }

protected:
    void OnEnable() override;

private:
    QString eventName_;
    QString description_;
    bool onEnable_;
};

}  // namespace services
