/*
 * Passes a link on to the device only when its scheme is on a fixed list.
 */
#include "platform/Links.h"

#include "platform/Platform.h"

namespace platform {

bool IsWebLink(const QString& link) {
    const QUrl url(link.trimmed());
    const QStringList schemes{"https", "http", "market", "itms-apps", "appstream"};
    // QUrl puts the scheme in lower case, so HTTPS matches too.
    return url.isValid() && schemes.contains(url.scheme());
}

void OpenWebLink(const QString& link) {
    if (IsWebLink(link)) return ThisDevice().OpenUrl(QUrl(link.trimmed()));
    if (!link.trimmed().isEmpty()) LogError("Not a web or store link: " + link);
}

}  // namespace platform
