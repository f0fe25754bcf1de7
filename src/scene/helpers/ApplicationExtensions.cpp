/*
 * Compares dotted versions part by part as integers, so that "1.10" ranks above "1.9".
 */
#include "scene/helpers/ApplicationExtensions.h"

#include <QStringList>
#include <algorithm>

namespace scene::ApplicationExtensions {
namespace {

int Order(qsizetype a, qsizetype b) {
    return (a > b) - (a < b);
}

}  // namespace

int CompareVersion(const QString& target, const QString& compare) {
    // An empty string ranks below a filled one and nothing is parsed: "" against "abc" gives -1,
    // not `kNotAVersion`.
    if (target.isEmpty() || compare.isEmpty()) return Order(target.size(), compare.size());

    const QStringList targetParts = target.split('.');
    const QStringList compareParts = compare.split('.');
    for (qsizetype i = 0; i < std::min(targetParts.size(), compareParts.size()); ++i) {
        bool targetOk = false;
        bool compareOk = false;
        const int order = Order(targetParts[i].toInt(&targetOk), compareParts[i].toInt(&compareOk));
        // Parts after the first difference are not looked at: "2.x" against "1.0" gives 1.
        if (!targetOk || !compareOk) return kNotAVersion;
        if (order != 0) return order;
    }
    return Order(targetParts.size(), compareParts.size());
}

}  // namespace scene::ApplicationExtensions
