/*
 * Sends feedback as one form post and passes the outcome to whichever callback fits, if the caller
 * gave one.
 */
#include "services/support/FeedBackManager.h"

#include "client/request/Url.h"
#include "client/request/WebRequestExtensions.h"

namespace services::FeedBackManager {

using namespace client;

void Send(const QString& generate_id, int type, const QString& comment, const QString& app_ver,
          std::function<void(const FeedBackJson&)> success, std::function<void()> failure) {
    const Form form{{"generate_id", generate_id}, {"type", type}, {"comment", comment}, {"app_ver", app_ver}};
    // The callbacks are copied into the handler because they must outlive this call. No reply at
    // all counts as failure.
    WebRequestExtensions::Post<FeedBackJson>(Url::FeedBack("Send"), form, [success, failure](const auto& reply) {
        if (reply && success) success(*reply);
        if (!reply && failure) failure();
    });
}

}  // namespace services::FeedBackManager
