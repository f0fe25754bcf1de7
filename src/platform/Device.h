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

    QString version = MIRUTEO_VERSION;
    QString productName = "ミルテオ麻雀入門編";
    QString identifier = "miruteo";
    QString language;  ///< Its English name, such as "Japanese".
    QString model;
    QString operatingSystem;
    QString dataPath;  ///< The folder of everything the app writes, without a closing slash.
};

}  // namespace platform
