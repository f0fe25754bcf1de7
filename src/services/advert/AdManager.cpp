/*
 * Fetches the advert rules from the server, falls back on stored or configured ones, and draws a
 * rule for a spot on request. `StartUp` sends the request; once it is answered, the routine
 * settles `AdView`, sets `status` and calls `OnLoaded`. `AdManagerListener` watches that status
 * from its own `Update`. The advertising id is sent separately, and the rules don't wait for it.
 */
#include "services/advert/AdManager.h"

#include "client/reply/StringFormat.h"
#include "client/request/Url.h"
#include "client/request/WebRequestExtensions.h"
#include "scene/Runtime.h"
#include "store/saved/Saved.h"

namespace services {
namespace {

using namespace client;

constexpr store::Saved<QString> kLastData{AdManager::LastDataKey, "", store::Write::AtOnce};
constexpr store::Saved<bool> kAdvertisingIdSent{"KS.User.InsertAdvertisingId", false, store::Write::AtOnce};

/// "spot:type:percent", with blanks between the rules.
std::vector<AdDto> ParseRules(const QString& text) {
    // A rule without exactly three parts is dropped: "0:1:50 2:0" gives one rule, of spot 0, type
    // 1 and 50 percent. `toInt` makes 0 of a part that is no number.
    std::vector<AdDto> rules;
    for (const QString& rule : text.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parts = rule.split(':');
        if (parts.size() == 3) rules.push_back({parts[0].toInt(), parts[1].toInt(), true, parts[2].toInt()});
    }
    return rules;
}

// Damaged data gives nothing instead of throwing, so that `FallBack` can go on to the default
// rules.
std::optional<AdJson> Unpack(const QString& packed) {
    try {
        return StringFormat::Deserialize<AdJson>(packed);
    } catch (const DecodeError& error) {
        platform::LogError(QString("The stored advert list is damaged: ") + error.what());
        return std::nullopt;
    }
}

}  // namespace

AdManager::AdManager()
    : useLastData_(platform::Config().Flag("Adverts/useLastData")),
      useDefaultData_(ParseRules(platform::Config().Text("Adverts/defaultRules"))) {}

AdManager& AdManager::Instance() {
    return platform::Lasting<AdManager>();
}

void AdManager::StartUp() {
    scene::Kept<AdThread>().StartRoutine(GetAdListThread(Url::Ad("GetAdList")));
    InsertAdvertisingIdThread(Url::Ad("InsertAdvertisingId"), AdvertisingId());
}

Rows<AdDto> AdManager::AdParameter() const {
    return AdView && AdView->adList && !AdView->adList->empty() ? AdView->adList : std::nullopt;
}

scene::Routine AdManager::GetAdListThread(QString url) {
    // Shared with the reply's handler, which then still has a flag to set if the routine has gone
    // by that time.
    const auto answered = std::make_shared<bool>();
    WebRequestExtensions::Post<AdJson>(url, {}, [this, url, answered](const std::optional<AdJson>& reply) {
        const QString packed = StringFormat::Serialize(reply);
        // A failed request leaves the stored list alone, for `FallBack` to read.
        if (reply) SetLastData(packed);
        AdView = reply;
        platform::Log("AdManager Url : " + url + '\n' + packed);
        *answered = true;
    });
    co_await scene::Until([&] { return *answered; });

    FallBack();
    // Set after the fallback, since a listener acts on the status and should find the final
    // `AdView`.
    status = AdView ? AdStatus::Loaded : AdStatus::FailedToLoad;
    if (OnLoaded) OnLoaded(AdView);
}

// The stored list comes first, then the defaults, each tried only while there are no rules. A
// stored list that is damaged or empty therefore gives way to the defaults.
void AdManager::FallBack() {
    if (!AdParameter() && useLastData_ && !LastData().isEmpty()) AdView = Unpack(LastData());
    if (!AdParameter() && !useDefaultData_.empty()) AdView = AdJson{.adList = ToRows(useDefaultData_)};
}

void AdManager::InsertAdvertisingIdThread(const QString& url, const QString& advertisingId) {
    const QString log = "AdManager Url : " + url + "\nAdManager advertisingId : " + advertisingId;
    if (advertisingId.isEmpty() || kAdvertisingIdSent()) {
        return platform::Log(log + "\nsent : " + QString::number(kAdvertisingIdSent()));
    }
    WebRequestExtensions::Post<MessagePackObjectBase>(url, {{"advertisingId", advertisingId}},
                                                      [log](const auto& reply) {
                                                          // Set after a reply alone, so a failed post is tried
                                                          // again at the next `StartUp`.
                                                          if (reply) kAdvertisingIdSent.Set(true);
                                                          platform::Log(reply ? log + "\nSuccess" : log);
                                                      });
}

// The percentages are shares of the whole, although the rules are tried in turn. With rules of 50
// and 25 percent, the first takes half of the draws; the second is drawn against the 50 that
// remain and takes half of those, 25 percent overall; the last 25 percent get no rule.
std::optional<AdDto> AdManager::Judge(int spot, const std::optional<AdJson>& adInfomation) {
    if (!adInfomation) return std::nullopt;
    float remaining = 100;
    for (const AdDto& rule : Present(adInfomation->adList)) {
        if (!rule.active || rule.spot != spot || !JudgeLanguage(rule)) continue;
        const auto percent = static_cast<float>(rule.percent);
        if (platform::Rng().RangeFloat(0, remaining) <= percent) return rule;
        remaining -= percent;
    }
    return std::nullopt;
}

// On a device whose language is "en", "ja,EN" fits by its second part. A part with "!" never
// counts as a match.
bool AdManager::JudgeLanguage(const AdDto& rule) {
    const auto namesOurs = [](const QString& part) {
        return !part.contains('!') && part.contains(platform::ThisDevice().language, Qt::CaseInsensitive);
    };
    return rule.language.isEmpty() || std::ranges::any_of(rule.language.split(',', Qt::SkipEmptyParts), namesOurs);
}

QString AdManager::LastData() {
    return kLastData();
}

void AdManager::SetLastData(const QString& packed) {
    kLastData.Set(packed);
}

QString AdManager::AdvertisingId() {
    // An error becomes an empty id, which `InsertAdvertisingIdThread` takes as nothing to send.
    try {
        return platform::Platform::Current().attribution->AdvertisingId();
    } catch (const std::exception& error) {
        platform::LogError(QString("The advertising id can't be read: ") + error.what());
        return {};
    }
}

void AdManagerListener::Update() {
    const AdStatus status = AdManager::Instance().status;
    if (status == AdStatus::Show && show) show();
    if (status != AdStatus::Loaded && status != AdStatus::FailedToLoad) return;
    if (const auto& event = status == AdStatus::Loaded ? loaded : failedToLoad) event();
    // Without `loadedDestroy` the handler is called again at each `Update` for as long as the
    // status stays.
    if (loadedDestroy) Destroy();
}

}  // namespace services
