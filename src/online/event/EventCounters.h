#pragma once

#include "store/records/RecordData.h"

/// How the two events write the device's counters of one event. `write` is the event's setter or adder.
namespace online {

using CounterWriter = void (*)(store::EventRecordType type, int eventId, int value);

/// The device's records of one kind of event.
struct EventRecords {
    CounterWriter add;
    void (*raiseMaxId)(int eventId);
    int firstCounted;  ///< The first event whose entries are counted on the device.
};

inline constexpr EventRecords kTournamentRecords{store::RecordData::UpdateGetsureiKaiData,
                                                 store::RecordData::UpdateGetsureiKaiEventIDMax,
                                                 store::RecordData::LocalSaveGetsureiKaiEventID};
inline constexpr EventRecords kDailyRecords{store::RecordData::UpdateDailyData,
                                            store::RecordData::UpdateDailyEventIDMax,
                                            store::RecordData::StartDailyEventEventID};

/// The lasting part of an accepted entry, which is due whether or not the screen is still there. An entry counts as a
/// fourth place until its result corrects it.
inline void BookEntry(const EventRecords& records, int eventId) {
    const store::RecordData::Batch batch;
    if (eventId >= records.firstCounted) {
        records.add(store::EventRecordType::kyoku, eventId, 1);
        records.add(store::EventRecordType::rank, eventId, 4);
    }
    records.raiseMaxId(eventId);
}

/// Takes over the server's record of the user.
template <class Record>
void CopyCounters(CounterWriter set, int eventId, const Record& record) {
    using enum store::EventRecordType;
    const store::RecordData::Batch batch;
    set(rank, eventId, record.rank);
    set(kyoku, eventId, record.kyoku);
    set(topCount, eventId, record.total_top);
    set(secondCount, eventId, record.total_second);
    set(horaCount, eventId, record.total_hora);
    set(hojuCount, eventId, record.total_hoju);
    set(reachCount, eventId, record.total_reach);
    set(battleCount, eventId, record.total_battle_count);
}

}  // namespace online
