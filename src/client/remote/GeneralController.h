#pragma once

#include "client/remote/RemoteSettings.h"
#include "client/reply/GeneralReplies.h"
#include "scene/Object.h"

namespace client {

/// The meaning of `GeneralDto::id`.
enum class GeneralId {
    Update = 1,
    RateDialog,
    ExitLink,
    InterstitialTimeOut,
    InterstitialInGames,
    DefectReport,
    InterstitialInReplays,
    TutorialRecommend,
    Induction,
    TitleRateDialog,
    TitleGetsureiKai,
    VideoIcons,
    VideoComment,
    LoginBonus,
};

/// Asks for the remote settings whenever its screen starts. The run's first reply with an entry goes into `Remote()`.
class GeneralController : public scene::Object {
    Q_OBJECT
    QML_ANONYMOUS

public:
    static bool ShowFlg() { return Remote().ShowFlg; }
    /// The last answer has come, and it brought no settings, while none are applied and no other request is on its way.
    static bool HasFailed();
    static void GeneralGet();
    static void Receive(const std::optional<GeneralJson>& reply);

protected:
    void Start() override { GeneralGet(); }
};

}  // namespace client
