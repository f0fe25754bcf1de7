#pragma once

#include <functional>

#include "client/reply/GeneralReplies.h"
#include "scene/Object.h"

namespace services {

enum class AdStatus { None, Loading, FailedToLoad, Loaded, Show };

/// Hosts the wait for the list.
class AdThread : public scene::Object {};

/// Decides which kind of advert a spot shows, by a list of rules that it fetches once a run.
class AdManager {
public:
    static constexpr char LastDataKey[] = "AdManager.LastData";

    /// Reads its fallbacks from the configuration.
    AdManager();
    static AdManager& Instance();

    /// Asks for the list, and sends the advertising id until that has succeeded once.
    void StartUp();
    bool HasList() const { return status != AdStatus::Loading && status != AdStatus::FailedToLoad; }
    /// The rules in force; nothing when there are none.
    client::Rows<client::AdDto> AdParameter() const;

    /// Draws one of the spot's rules by their percentages. Less than 100 in all leaves a chance of none.
    std::optional<client::AdDto> Judge(int spot) const { return Judge(spot, AdView); }
    static std::optional<client::AdDto> Judge(int spot, const std::optional<client::AdJson>& adInfomation);
    /// Whether a rule is for the device's language. Unlike an incentive's, its filter has no exclusions.
    static bool JudgeLanguage(const client::AdDto& rule);

    /// The last list that the server sent, packed.
    static QString LastData();
    static void SetLastData(const QString& packed);
    /// Empty when the device has none or fails to give it.
    static QString AdvertisingId();

    std::optional<client::AdJson> AdView;
    AdStatus status = AdStatus::Loading;
    std::function<void(const std::optional<client::AdJson>&)> OnLoaded;

private:
    scene::Routine GetAdListThread(QString url);
    static void InsertAdvertisingIdThread(const QString& url, const QString& advertisingId);
    void FallBack();

    bool useLastData_;
    std::vector<client::AdDto> useDefaultData_;
};

/// Tells its screen, every frame, how the fetch of the list has ended.
class AdManagerListener : public scene::Object {
public:
    std::function<void()> loaded, failedToLoad, show;
    bool loadedDestroy = true;  ///< Tells it only once.

protected:
    void Update() override;
};

}  // namespace services
