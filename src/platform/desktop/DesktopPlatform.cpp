#include "platform/desktop/DesktopPlatform.h"

#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>

#include "platform/Files.h"
#include "platform/desktop/DesktopAudio.h"
#include "platform/desktop/DesktopHttp.h"
#include "platform/desktop/DesktopNotifications.h"

namespace platform {
namespace {

/// $HOME, or when it is not set, as under some service managers, the home that the system gives the user.
QString Home() {
    if (QDir::isAbsolutePath(QFile::decodeName(qgetenv("HOME")))) return QDir::homePath();
    const passwd* const user = ::getpwuid(::getuid());
    return user && user->pw_dir && *user->pw_dir == '/' ? QDir::cleanPath(QFile::decodeName(user->pw_dir))
                                                        : QDir::homePath();
}

/// The game's folder under an XDG base folder. A relative path in the variable is ignored, as the XDG base directory
/// rules say, rather than taken from wherever the game was launched.
QString UserFolder(const char* variable, const char* belowHome) {
    const QString set = QFile::decodeName(qgetenv(variable));
    return (QDir::isAbsolutePath(set) ? QDir::cleanPath(set) : Home() + belowHome) + "/miruteo";
}

/// What the player is to be told about the data folder's path, once the platform is there to tell it.
QString folderTrouble;

/// Qt reads a path's bytes as UTF-8, and a byte that is not is read as U+FFFD, so that a folder whose name holds one
/// can't be reached: the game then keeps its files in the folder of the name as Qt reads it, and says so.
void CheckDecoding(const QString& folder) {
    if (!folderTrouble.isEmpty()) return;  // said already
    for (const char* variable : {"XDG_DATA_HOME", "HOME"}) {
        const QByteArray set = qgetenv(variable);
        if (QFile::encodeName(QFile::decodeName(set)) == set) continue;
        folderTrouble = QString(
                            "%1 holds bytes that are not UTF-8, so the game can't reach the folder it names; its "
                            "files are kept in %2 instead.")
                            .arg(variable, folder);
        LogError(folderTrouble);
        return;
    }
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
    const QString folder = UserFolder("XDG_DATA_HOME", "/.local/share");
    CheckDecoding(folder);
    if (const FileError error = MakeFolder(folder)) {
        LogError("The data folder " + folder + " can't be made: " + *error);
    } else if (QFileInfo(folder).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                   QFile::ReadUser | QFile::WriteUser | QFile::ExeUser)) {
        // As a version that followed the umask made it.
        if (!QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
            LogError("The data folder " + folder + " is open to other users, and it can't be closed to them.");
        }
    }
    return folder;
}

void DesktopPlatform::IgnoreRelativeFolders() {
    for (const char* variable :
         {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
        if (qEnvironmentVariableIsSet(variable) && !QDir::isAbsolutePath(QFile::decodeName(qgetenv(variable)))) {
            qunsetenv(variable);
        }
    }
}

DesktopPlatform::DesktopPlatform() {
    clock = std::make_shared<SystemClock>();
    random = std::make_shared<Random>(QRandomGenerator::system()->generate());
    http = std::make_shared<DesktopHttp>();
    audio = std::make_shared<DesktopAudio>();
    device = std::make_shared<DesktopDevice>();
    notifications = std::make_shared<DesktopNotifications>();

    prefs = KeyValueStore(device->dataPath + "/saved.json");
    configuration.Override(UserFolder("XDG_CONFIG_HOME", "/.config") + "/config.ini");
    if (!folderTrouble.isEmpty()) {
        troubles.Report("data folder",
                        "データフォルダの場所の名前を読めないため、別の場所に保存しています。\n" + folderTrouble);
    }
}

}  // namespace platform
