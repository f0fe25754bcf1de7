/*
 * Keeps the player's counters as integers in the preferences: general records by number, and two
 * series of event records by type and event ID. Writes go through one function that saves at once,
 * unless a batch is open, in which case the end of the outermost batch saves. Sums stop at the
 * limits of int. Play mode blocks changes to the general records, but not to the event series.
 */
#include "store/records/RecordData.h"

#include <algorithm>
#include <limits>

#include "platform/Platform.h"

namespace store::RecordData {
namespace {

using platform::Prefs;

// Shared by all callers: how many batches are open now, and whether general records are closed to
// writing.
struct Booking {
    int openBatches = 0;
    bool playMode = false;
};

void Store(const QString& key, int value) {
    Prefs().SetInt(key, value);
    if (platform::Lasting<Booking>().openBatches == 0) Prefs().Save();
}

/// A sum that would overflow stays at the limit.
int Sum(qint64 a, qint64 b) {
    using Limits = std::numeric_limits<int>;
    // The sum is formed in 64 bits and then clamped, so 2147483647 plus 5 stays 2147483647 instead
    // of wrapping to a negative count.
    return static_cast<int>(std::clamp<qint64>(a + b, Limits::min(), Limits::max()));
}

void Add(const QString& key, int plus) {
    Store(key, Sum(Prefs().GetInt(key), plus));
}

QString GeneralKey(int number) {
    return "Record" + QString::number(number);
}

void StoreGeneral(int number, int value) {
    if (!platform::Lasting<Booking>().playMode) Store(GeneralKey(number), value);
}

/// The counters of one series of events.
struct Series {
    const char* prefix;
    const char* maxKey;
    int firstId;

    QString Stem(EventRecordType type) const { return prefix + QString::number(static_cast<int>(type)); }
    // Prefix, type and ID are joined without separators: in the daily series, type 2 and event 105
    // give "DailyRecord2105".
    QString Key(EventRecordType type, int eventId) const { return Stem(type) + QString::number(eventId); }
    // Reads as 1 until a higher ID has been recorded.
    int MaxId() const { return Prefs().GetInt(maxKey, 1); }

    void RaiseMaxId(int eventId) const {
        // The stored ID only grows here; an equal or lower one writes nothing. Writing a counter
        // does not raise it, so a new event's ID must be reported separately before totals and
        // deletion take in its counters.
        if (eventId > MaxId()) Store(maxKey, eventId);
    }

    /// Looks through the stored keys rather than counting up to the highest id, which a server chooses.
    QStringList StoredKeys(EventRecordType type) const {
        const QString stem = Stem(type);
        const int maxId = MaxId();
        QStringList keys = Prefs().Keys();
        keys.removeIf([&](const QString& key) {
            // A key of another series, or one whose tail is not a number, becomes 0, which the
            // lower bound rejects as long as `firstId` is above 0.
            const int eventId = key.startsWith(stem) ? key.mid(stem.size()).toInt() : 0;
            return eventId < firstId || eventId > maxId;
        });
        return keys;
    }

    int Total(EventRecordType type) const {
        int total = 0;
        // Clamped at each addition, so a long series can't overflow on the way.
        for (const QString& key : StoredKeys(type)) total = Sum(total, Prefs().GetInt(key));
        return total;
    }

    void DeleteAll() const {
        // Relies on `totalTensu` being the last type; one added after it would not be deleted. The
        // highest ID stays stored.
        for (int type = 0; type <= static_cast<int>(EventRecordType::totalTensu); ++type) {
            for (const QString& key : StoredKeys(static_cast<EventRecordType>(type))) Prefs().DeleteKey(key);
        }
    }
};

constexpr Series kTournaments{"GetsureiKaiRecord", "EventIDMaxKey", ServerSaveGetsureiKaiEventEventID};
constexpr Series kDailies{"DailyRecord", "DailyEventIDMaxKey", StartDailyEventEventID};

}  // namespace

Batch::Batch() {
    ++platform::Lasting<Booking>().openBatches;
}

Batch::~Batch() {
    // Batches nest: with two open, ending the inner one leaves the count at 1 and saves nothing,
    // and ending the outer one saves for both.
    if (--platform::Lasting<Booking>().openBatches == 0) Prefs().Save();
}

void SetPlayMode(bool play) {
    platform::Lasting<Booking>().playMode = play;
}

void DeleteAllValue() {
    // Both ends of each range are included, and records with other numbers stay. The keys are
    // deleted directly, so play mode does not hold this back.
    constexpr std::pair<int, int> kShown[] = {{0, 71},      {900, 903},   {1001, 1003},
                                              {1101, 1107}, {1200, 1232}, {1300, 1319}};
    for (const auto& [first, last] : kShown) {
        for (int number = first; number <= last; ++number) Prefs().DeleteKey(GeneralKey(number));
    }
}

// clang-format off
int GetKey(int number) { return Prefs().GetInt(GeneralKey(number)); }
int GetKey(RecordType type) { return GetKey(static_cast<int>(type)); }
// Treats `base` as the first of a run of consecutive record numbers, so `index` must stay within
// that run; it is not checked.
int GetKeyOption(RecordType base, int index) { return GetKey(static_cast<int>(base) + index); }
void SetKey(RecordType type, int value) { StoreGeneral(static_cast<int>(type), value); }
// All general additions pass through here, which gives them both the clamped sum and the play mode
// check.
void UpdateKey(int number, int plus) { StoreGeneral(number, Sum(GetKey(number), plus)); }
void UpdateKey(RecordType type, int plus) { UpdateKey(static_cast<int>(type), plus); }
void UpdateKeyOption(RecordType base, int index, int plus) { UpdateKey(static_cast<int>(base) + index, plus); }

int GetGetsureiKaiData(EventRecordType type, int eventId) { return Prefs().GetInt(kTournaments.Key(type, eventId)); }
// Goes straight to `Store`, so event records are written in play mode too.
void SetGetsureiKaiData(EventRecordType type, int eventId, int value) { Store(kTournaments.Key(type, eventId), value); }
void UpdateGetsureiKaiData(EventRecordType type, int eventId, int plus) { Add(kTournaments.Key(type, eventId), plus); }
int GetGetsureiKaiDataSum(EventRecordType type) { return kTournaments.Total(type); }
int GetGetsureiKaiEventIDMax() { return kTournaments.MaxId(); }
void UpdateGetsureiKaiEventIDMax(int eventId) { kTournaments.RaiseMaxId(eventId); }
void DeleteAllGetsureiKaiValue() { kTournaments.DeleteAll(); }

int GetDailyData(EventRecordType type, int eventId) { return Prefs().GetInt(kDailies.Key(type, eventId)); }
void SetDailyData(EventRecordType type, int eventId, int value) { Store(kDailies.Key(type, eventId), value); }
void UpdateDailyData(EventRecordType type, int eventId, int plus) { Add(kDailies.Key(type, eventId), plus); }
int GetDailyDataSum(EventRecordType type) { return kDailies.Total(type); }
int GetDailyEventIDMax() { return kDailies.MaxId(); }
void UpdateDailyEventIDMax(int eventId) { kDailies.RaiseMaxId(eventId); }
void DeleteAllDailyValue() { kDailies.DeleteAll(); }
// clang-format on

}  // namespace store::RecordData
