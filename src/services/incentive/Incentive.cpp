/*
 * Fetches a list of incentives and picks the one that a spot should show now. SetDefaultIncentive
 * installs an empty object and fills it when the reply arrives; Judge then tests the entries by
 * language, period and saved counters. Judging is not a mere query: it moves those counters on, so
 * it should run once for each occasion.
 */
#include "services/incentive/Incentive.h"

#include "client/request/Url.h"
#include "client/request/WebRequestExtensions.h"
#include "platform/Platform.h"

namespace services {
namespace {

using client::IncentiveDto;
using client::IncentiveJson;

// The first two are values of an entry's interval; the third is only stored in a counter, as the
// mark of an entry that has had its one showing.
constexpr int kEveryTime = 0;
constexpr int kOnlyOnce = -1;
constexpr int kShownOnce = -2;

// A number in the preferences, kept per entry and purpose and saved at each Set. The upper bound
// in Get leaves room to add one without overflow.
class Counter {
public:
    Counter(const IncentiveDto& entry, const char* suffix) : key_(Incentive::GetKey(entry, suffix)) {}

    /// A damaged value is brought to where it can be counted with.
    int Get() const { return std::clamp(platform::Prefs().GetInt(key_), kShownOnce, INT_MAX / 2); }
    void Set(int value) const {
        platform::Prefs().SetInt(key_, value);
        platform::Prefs().Save();
    }

private:
    QString key_;
};

// Lets language lists be compared loosely: "Japanese, !English" becomes "japanese,!english". The
// second character removed is the full-width space.
QString Squeezed(const QString& text) {
    return text.toLower().remove(' ').remove(u'\u3000');
}

/// Reads "2025/04/01 9:00:00" and the ISO forms, with or without the time.
QDateTime ReadDate(const QString& text) {
    for (const char* format : {"yyyy-M-d H:m:s", "yyyy-M-d H:m", "yyyy-M-d"}) {
        // A date without a time means its midnight, so an end of 2025/04/30 leaves out the rest of
        // that day.
        const QDateTime date = QDateTime::fromString(text.trimmed().replace('/', '-'), format);
        if (date.isValid()) return date;
    }
    return QDateTime::fromString(text.trimmed(), Qt::ISODate);
}

/// A date that can't be read keeps its own entry from showing, and no other.
bool IsInPeriod(const IncentiveDto& entry) {
    const QDateTime now = platform::Now();
    // An empty bound becomes the present moment, which passes the comparison below, so that side
    // is open.
    const QDateTime start = entry.start.isEmpty() ? now : ReadDate(entry.start);
    const QDateTime end = entry.end.isEmpty() ? now : ReadDate(entry.end);
    if (start.isValid() && end.isValid()) return start <= now && now <= end;
    platform::LogError("The period of incentive " + QString::number(entry.id) + " can't be read.");
    return false;
}

bool IsIntervalOver(const IncentiveDto& entry) {
    if (entry.interval == kEveryTime) return true;
    const Counter occasions(entry, "intervalKey");
    const int count = occasions.Get();
    if (entry.interval == kOnlyOnce) {
        occasions.Set(kShownOnce);
        return count != kShownOnce;
    }
    const Counter shown(entry, "lastIntervalKey");
    // With an interval of 3, the first occasion is due and sets both counters to 1. The next three
    // find differences of 0, 1 and 2; the fifth finds 4 - 1 = 3 and is due again. So three
    // occasions are skipped between showings.
    const bool due = count == 0 || count - shown.Get() == entry.interval;
    if (due) shown.Set(1);
    occasions.Set(due ? 1 : count + 1);
    return due;
}

}  // namespace

std::shared_ptr<Incentive> Incentive::DefaultIncentive() {
    return platform::Lasting<std::shared_ptr<Incentive>>();
}

void Incentive::SetDefaultIncentive(Success success, Failure failure) {
    // The callback shares ownership of this object, so a late reply fills the one it was asked
    // for, even if another call has replaced the default since.
    const auto incentive = platform::Lasting<std::shared_ptr<Incentive>>() = std::make_shared<Incentive>();
    const auto receive = [incentive, success](const IncentiveJson& reply) {
        incentive->IncentiveDtoList = client::Present(reply.incentiveList);
        // Judge takes the first match, so the highest id wins; equal ids keep the order of the
        // reply.
        std::ranges::stable_sort(incentive->IncentiveDtoList, std::greater(), &IncentiveDto::id);
        if (success) success(reply);
    };
    GetIncentiveList(receive, std::move(failure));
}

void Incentive::GetIncentiveList(Success success, Failure failure) {
    const QString url = client::Url::Incentive("GetIncentiveList");
    client::WebRequestExtensions::Post<IncentiveJson>(url, {}, [success, failure](const auto& reply) {
        if (reply && success) success(*reply);
        if (!reply && failure) failure();
    });
}

std::optional<IncentiveDto> Incentive::Judge(int spot) const {
    std::optional<IncentiveDto> chosen;
    for (const IncentiveDto& entry : IncentiveDtoList) {
        // Judge(entry) must stand before !chosen: entries after the chosen one count this occasion
        // too, and the other order would stop their counters.
        if (entry.spot == spot && Judge(entry) && !chosen) chosen = entry;
    }
    return chosen;
}

bool Incentive::Judge(const IncentiveDto& entry) {
    // These tests come first because they store nothing: an occasion outside the period or in
    // another language isn't counted.
    if (!entry.active || !JudgeLanguage(entry) || !IsInPeriod(entry)) return false;
    // With a firstView of 2, the first two occasions are used up here and the third goes on.
    if (const Counter passed(entry, "firstViewKey"); passed.Get() < entry.firstView) {
        passed.Set(passed.Get() + 1);
        return false;
    }
    if (entry.last && Counter(entry, "lastKey").Get() == 1) return false;
    return IsIntervalOver(entry);
}

// Has an effect only on entries whose `last` is set, as Judge reads the mark for no others.
void Incentive::Last(const IncentiveDto& entry) {
    Counter(entry, "lastKey").Set(1);
}

bool Incentive::JudgeLanguage(const IncentiveDto& entry) {
    const QString ours = Squeezed(platform::ThisDevice().language);
    bool onlyExclusions = true;
    for (const QString& part : Squeezed(entry.language).split(',', Qt::SkipEmptyParts)) {
        const bool excludes = part.startsWith('!');
        // The first part that contains the device's language decides. If none does, a list of
        // nothing but exclusions, or an empty one, admits the device: "!french" lets German in,
        // "english,!french" doesn't.
        if (part.contains(ours)) return !excludes;
        onlyExclusions &= excludes;
    }
    return onlyExclusions;
}

QString Incentive::GetKey(const IncentiveDto& entry, const QString& suffix) {
    // Saved counters are found by this text, so changing its form would start all of them afresh.
    const QString key = QString("KS.Incentive.IncentiveDto.Judge.,id:%1,spot:%2").arg(entry.id).arg(entry.spot);
    return suffix.isEmpty() ? key : key + '.' + suffix;
}

}  // namespace services
