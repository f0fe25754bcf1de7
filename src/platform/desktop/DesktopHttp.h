#pragma once

#include "platform/Http.h"

class QNetworkAccessManager;

namespace platform {

/// Transfers run on Qt's event loop. This machine itself is always reachable.
class DesktopHttp : public Http {
public:
    DesktopHttp();
    ~DesktopHttp() override;

    bool IsReachable(const QUrl& url) const override;
    std::shared_ptr<const HttpResponse> Send(const HttpRequest& request) override;

private:
    std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace platform
