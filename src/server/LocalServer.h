#pragma once

#include <memory>

#include "server/frame/Api.h"

class QHttpServer;

namespace server {

/// Stands in for the general, event and advert servers: real HTTP on a free loopback port, with its state in the data
/// folder. While one exists, `client::Url` points at it for each server whose base is left out.
class LocalServer {
public:
    /// Null when every server has a base, or when it can't listen, which is logged: the app is then simply offline.
    /// It listens also while its database can't be used, and answers each request with an error until it can.
    static std::unique_ptr<LocalServer> StartIfNeeded();
    ~LocalServer();

    Database& Db() { return api_.Db(); }

private:
    explicit LocalServer(const QString& databasePath);
    bool Listen();

    Api api_;
    std::unique_ptr<QHttpServer> http_;
};

}  // namespace server
