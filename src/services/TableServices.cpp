/*
 * Links the table to its adverts and prompts, and posts its results to the servers. The
 * constructor enters this object in the table's roles, through which the table then calls it,
 * while the signals of two dialogs switch the prompts on.
 */
#include "services/TableServices.h"

#include "client/request/Url.h"
#include "client/user/User.h"
#include "round/record/ReproductionManager.h"

namespace services {
namespace {

using namespace client;

// `more` follows the caller's own fields. The reply is merely logged, so a failed post is not sent
// again from here.
void Post(const QString& url, Form form, const game::FormFields& more) {
    for (const auto& [name, value] : more) form.emplace_back(name, value);
    WebRequestExtensions::Post<MessagePackObjectBase>(
        url, form, [](const auto& reply) { platform::Log(reply ? "success" : "failure"); });
}

}  // namespace

TableServices::TableServices(game::Roles& roles, scene::Object& pointChange, scene::Object& standings) {
    roles.adverts = adInterstitialLoadManager;
    roles.reporters.push_back(this);
    // Each is switched on once and for all, so going back to a card counts no second hand.
    connect(&pointChange, &Object::activeChanged, this, [this] {
        if (game::ReproductionManager::IsRecord()) invitation->SetActive(true);
    });
    connect(&standings, &Object::activeChanged, this, [this] { secondRateDialog->SetActive(true); });
}

void TableServices::PostHandResult(const game::FormFields& fields) {
    Post(Url::History("InsertKyokuResultNewNew"), {{"generateId", User::GenerateId()}}, fields);
}

void TableServices::UploadWin(const game::FormFields& fields) {
    Post(Url::TVPicup("InsertPaifu"), {{"generateId", User::GenerateId()}, {"ver", platform::ThisDevice().version}},
         fields);
}

}  // namespace services
