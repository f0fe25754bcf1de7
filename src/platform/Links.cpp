#include "platform/Links.h"

#include "platform/Platform.h"

namespace platform {

void OpenWebLink(const QString& link) {
    if (link.trimmed().isEmpty()) return;
    const QUrl url(link.trimmed());
    const QStringList schemes{"https", "http", "market", "itms-apps", "appstream"};
    if (!url.isValid() || !schemes.contains(url.scheme())) return LogError("Not a web or store link: " + link);
    ThisDevice().OpenUrl(url);
}

}  // namespace platform
