#pragma once

#include <functional>

#include "client/reply/GeneralReplies.h"

namespace services::FeedBackManager {

/// Posts a user's free text to the general server.
void Send(const QString& generate_id, int type, const QString& comment, const QString& app_ver,
          std::function<void(const client::FeedBackJson&)> success = {}, std::function<void()> failure = {});

}  // namespace services::FeedBackManager
