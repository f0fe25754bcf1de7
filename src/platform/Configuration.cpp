#include "platform/Configuration.h"

#include <QSettings>

#include "platform/Log.h"

namespace platform {

Configuration::Configuration() {
    Override(":/assets/config.ini");
}

void Configuration::Override(const QString& path) {
    const QSettings file(path, QSettings::IniFormat);
    // QSettings reads a value with commas as a list.
    for (const QString& key : file.allKeys()) Set(key, file.value(key).toStringList().join(','));
    if (file.status() != QSettings::NoError) LogError("The configuration in " + path + " can't be read in full.");
}

}  // namespace platform
