#pragma once

#include <QString>

namespace platform {

/// Whether `OpenWebLink` would open it. A button is offered only for such a link.
bool IsWebLink(const QString& link);

/// Opens a web or store link. Anything else, a local file above all, is refused and logged, since a link may come from
/// a server. An empty link opens nothing.
void OpenWebLink(const QString& link);

}  // namespace platform
