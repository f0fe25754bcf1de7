#include "store/saved/SaveData.h"

#include "store/debug/MahjongDebugManager.h"

namespace store::SaveData {
namespace {

constexpr Saved<QString> kLoginBonusDate{"LoginBonusDateSave", "", Write::AtOnce};

struct Links {
    QString fullEdition = platform::Config().Text("Links/fullEdition");
};

/// Earlier versions stored the local time without its zone. A time that the clocks skipped since, as a move to a zone
/// with summer time may leave it, is read as so long after the local midnight.
std::optional<QDateTime> ReadLocalDate(const QString& text) {
    if (auto date = platform::ParseDate(text)) return date;
    const QStringList parts = text.split(' ');
    const QDate day = QDate::fromString(parts.value(0), u"yyyy/MM/dd");
    const QTime time = QTime::fromString(parts.value(1), u"H:mm:ss");
    const QDateTime midnight(day, QTime(0, 0));
    if (parts.size() != 2 || !time.isValid() || !midnight.isValid()) return std::nullopt;
    return midnight.addSecs(QTime(0, 0).secsTo(time));
}

}  // namespace

std::optional<QDateTime> LoginBonusDate() {
    const QString text = kLoginBonusDate();
    if (text.isEmpty()) return std::nullopt;
    const QDateTime stored = QDateTime::fromString(text, Qt::ISODate);
    if (stored.isValid() && text.contains('T')) return stored.toLocalTime();
    return ReadLocalDate(text).value_or(QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC));
}

void SetLoginBonusDate(const std::optional<QDateTime>& date) {
    if (date) kLoginBonusDate.Set(date->toUTC().toString(Qt::ISODate));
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
