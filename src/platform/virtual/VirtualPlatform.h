#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "platform/Platform.h"
#include "platform/desktop/DesktopHttp.h"

namespace platform {

/// Stands still until it is moved on.
class VirtualClock : public Clock {
public:
    double Elapsed() const override { return elapsed_; }
    QDateTime Now() const override { return origin_.addMSecs(qRound64(elapsed_ * 1000)); }

    void Advance(double seconds) { elapsed_ += seconds; }
    /// Sets the date, as a user may, without any time passing.
    void SetNow(const QDateTime& now) { origin_ = now.addMSecs(-qRound64(elapsed_ * 1000)); }

private:
    double elapsed_ = 0;
    QDateTime origin_{QDate(2025, 4, 10), QTime(12, 0)};
};

/// Reaches servers on this machine, and nothing else, over real HTTP. A test can answer in their place.
class VirtualHttp : public Http {
public:
    bool IsReachable(const QUrl&) const override { return online; }
    std::shared_ptr<const HttpResponse> Send(const HttpRequest& request) override;
    /// Runs the event loop until the real transfers have ended, so that each takes one frame on any machine.
    void FinishTransfers();

    bool online = true;
    /// Sees each request first, and lets it through by returning null. A response that is not `done` is a slow server.
    std::function<std::shared_ptr<HttpResponse>(const HttpRequest&)> intercept;
    std::vector<HttpRequest> sent;

private:
    DesktopHttp real_;
    std::vector<std::shared_ptr<const HttpResponse>> transfers_;
};

class VirtualAudio : public Audio {
public:
    void Play(const QString& clip, bool) override;
    void Stop(const QString& clip) override { ++stopped[clip]; }
    void SetVolume(const QString& clip, float volume) override { volumes[clip] = volume; }

    /// The clips played after the first `count` of all, in order; the oldest of them may have been forgotten.
    QStringList Since(qsizetype count) const;

    QHash<QString, int> played, stopped;
    QHash<QString, float> volumes;
    /// The latest clips played, in order: at least the last 2,000, so that a long run stays small.
    QStringList order;
    /// How many clips have been played in all.
    qsizetype playCount = 0;
};

class VirtualDevice : public Device {
public:
    void OpenUrl(const QUrl& url) override { opened.push_back(url); }
    void Quit() override { quitAsked = true; }

    std::vector<QUrl> opened;
    bool quitAsked = false;
};

class VirtualNotifications : public Notifications {
public:
    void RequestPermission() override { ++asked; }
    PermissionStatus Permission() const override { return answer; }
    void RegisterChannel(const NotificationChannel& channel) override { channels << channel.id; }
    void Send(const Notification& notification, const QString&) override { pending.push_back(notification); }
    void CancelAll() override { pending.clear(); }

    PermissionStatus answer = PermissionStatus::Allowed;
    int asked = 0;
    QStringList channels;
    std::vector<Notification> pending;
};

/// A device for tests and tools: seeded, silent, on a virtual clock, with saved values in memory and a throw-away data
/// folder. It touches nothing of the user's, and remembers what the app did to it.
class VirtualPlatform : public Platform {
public:
    explicit VirtualPlatform(std::uint32_t seed = 1);
    ~VirtualPlatform();

    const std::shared_ptr<VirtualClock> virtualClock = std::make_shared<VirtualClock>();
    const std::shared_ptr<VirtualHttp> virtualHttp = std::make_shared<VirtualHttp>();
    const std::shared_ptr<VirtualAudio> virtualAudio = std::make_shared<VirtualAudio>();
    const std::shared_ptr<VirtualDevice> virtualDevice = std::make_shared<VirtualDevice>();
    const std::shared_ptr<VirtualNotifications> virtualNotifications = std::make_shared<VirtualNotifications>();
    /// The latest lines of the log, and those of them that are errors.
    QStringList log, errors;

private:
    QTemporaryDir folder_;
};

}  // namespace platform
