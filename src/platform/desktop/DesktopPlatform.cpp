#include "platform/desktop/DesktopPlatform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QRandomGenerator>
#include <QStandardPaths>

#include "platform/desktop/DesktopAudio.h"
#include "platform/desktop/DesktopHttp.h"
#include "platform/desktop/DesktopNotifications.h"

namespace platform {
namespace {

QString UserFolder(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location) + "/miruteo";
}

class SystemClock : public Clock {
public:
    SystemClock() { timer_.start(); }
    double Elapsed() const override { return static_cast<double>(timer_.nsecsElapsed()) * 1e-9; }
    QDateTime Now() const override { return QDateTime::currentDateTime(); }

private:
    QElapsedTimer timer_;
};

class DesktopDevice : public Device {
public:
    DesktopDevice() {
        const QLocale::Language spoken = QLocale::system().language();
        language = QLocale::languageToString(spoken == QLocale::C ? QLocale::English : spoken);
        model = "PC " + QSysInfo::currentCpuArchitecture();
        operatingSystem = QSysInfo::prettyProductName();
        dataPath = DesktopPlatform::DataFolder();
    }

    void OpenUrl(const QUrl& url) override {
        if (!QDesktopServices::openUrl(url)) LogError("Nothing here opens a " + url.scheme() + " link.");
    }
    void Quit() override { QCoreApplication::quit(); }
};

}  // namespace

QString DesktopPlatform::DataFolder() {
    const QString folder = UserFolder(QStandardPaths::GenericDataLocation);
    QDir().mkpath(folder);
    return folder;
}

DesktopPlatform::DesktopPlatform() {
    clock = std::make_shared<SystemClock>();
    random = std::make_shared<Random>(QRandomGenerator::system()->generate());
    http = std::make_shared<DesktopHttp>();
    audio = std::make_shared<DesktopAudio>();
    device = std::make_shared<DesktopDevice>();
    notifications = std::make_shared<DesktopNotifications>();

    prefs = KeyValueStore(device->dataPath + "/saved.json");
    configuration.Override(UserFolder(QStandardPaths::GenericConfigLocation) + "/config.ini");
}

}  // namespace platform
