#include "store/saved/SaveData.h"

#include "store/debug/MahjongDebugManager.h"

namespace store::SaveData {
namespace {

constexpr Saved<QString> kLoginBonusDate{"LoginBonusDateSave", "", Write::AtOnce};

struct Links {
    QString fullEdition = platform::Config().Text("Links/fullEdition");
};

}  // namespace

std::optional<QDateTime> LoginBonusDate() {
    const QString text = kLoginBonusDate();
    if (text.isEmpty()) return std::nullopt;
    return platform::ParseDate(text).value_or(QDateTime(QDate(1, 1, 1), QTime(0, 0)));
}

void SetLoginBonusDate(const std::optional<QDateTime>& date) {
    if (date) kLoginBonusDate.Set(platform::FormatDate(*date));
}

void ResetLoginBonus() {
    if (!Debug().DebugMode) return;
    kLoginBonusDate.Reset();
    LoginBonusProgress.Reset();
}

QString MarketURL() {
    return platform::Config().Text("Links/market");
}

QString MarketMahjongURL() {
    return platform::Lasting<Links>().fullEdition;
}

void SetMarketMahjongURL(const QString& url) {
    platform::Lasting<Links>().fullEdition = url;
}

}  // namespace store::SaveData
