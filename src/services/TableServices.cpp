#include "services/TableServices.h"

#include "client/request/Url.h"
#include "client/user/User.h"

namespace services {
namespace {

using namespace client;

void Post(const QString& url, Form form, const game::FormFields& more) {
    for (const auto& [name, value] : more) form.emplace_back(name, value);
    WebRequestExtensions::Post<MessagePackObjectBase>(
        url, form, [](const auto& reply) { platform::Log(reply ? "success" : "failure"); });
}

}  // namespace

TableServices::TableServices(game::Roles& roles) {
    roles.adverts = adInterstitialLoadManager;
    roles.reporters.push_back(this);
}

void TableServices::PostHandResult(const game::FormFields& fields) {
    Post(Url::History("InsertKyokuResultNewNew"), {{"generateId", User::GenerateId()}}, fields);
}

void TableServices::UploadWin(const game::FormFields& fields) {
    Post(Url::TVPicup("InsertPaifu"), {{"generateId", User::GenerateId()}, {"ver", platform::ThisDevice().version}},
         fields);
}

}  // namespace services
