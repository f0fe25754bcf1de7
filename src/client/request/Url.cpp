#include "client/request/Url.h"

#include "platform/Platform.h"

namespace client {
namespace {

Url::Environment Configured(const QString& server) {
    const auto& config = platform::Config();
    const QString key = "Url/" + server;
    return {config.Flag(key + "TestMode"), config.Text(key), config.Text(key + "Testing")};
}

}  // namespace

Url Url::Instance() {
    return {Configured("general"), Configured("event"), Configured("advert")};
}

bool Url::IsConfigured() const {
    return !(general.Base() + event.Base() + advert.Base()).isEmpty();
}

QString Url::At(Environment Url::*server, const char* group, const QString& function) {
    const QString base = (Instance().*server).Base();
    return (base.isEmpty() ? platform::Config().Text(kLocalServerKey) : base) + group + function;
}

}  // namespace client
