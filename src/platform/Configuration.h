#pragma once

#include <QHash>
#include <QString>

namespace platform {

/// URLs, links, advert slots and developer mode, by "Section/key". assets/config.ini lists and explains them all.
class Configuration {
public:
    /// The configuration as shipped.
    Configuration();

    /// Lays the entries of an INI file over the present ones. A missing file changes nothing.
    void Override(const QString& path);
    void Set(const QString& key, const QString& value) { values_.insert(key, value); }

    QString Text(const QString& key) const { return values_.value(key); }
    bool Flag(const QString& key) const { return Text(key) == "true"; }

private:
    QHash<QString, QString> values_;
};

}  // namespace platform
