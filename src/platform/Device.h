#pragma once

#include <QString>
#include <QUrl>

namespace platform {

/// Facts about the app and the device, and the ways out of the app.
class Device {
public:
    virtual ~Device() = default;
    /// Hands a link to the system, never to a shell. The caller decides whether the link may be opened.
    virtual void OpenUrl(const QUrl& url) = 0;
    virtual void Quit() = 0;

    /// The game's name as the player knows it, also where no device is made yet.
    static constexpr char kProductName[] = "ミルテオ麻雀入門編";

    QString version = MIRUTEO_VERSION;
    QString productName = kProductName;
    QString identifier = "miruteo";
    QString language;  ///< Its English name, such as "Japanese".
    QString model;
    QString operatingSystem;
    QString dataPath;  ///< The folder of everything the app writes, without a closing slash.
};

}  // namespace platform
