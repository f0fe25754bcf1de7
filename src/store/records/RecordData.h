#pragma once

#include "store/records/RecordType.h"

/// The user's statistics on this device. A counter that was never written is 0, and every change is written to disk.
namespace store::RecordData {

/// While one exists, changes wait and then reach the disk together: a hand is booked whole, in one write.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
};

/// The round engine tells when it follows a hand record. The general counters ignore every write meanwhile.
void SetPlayMode(bool play);

int GetKey(RecordType type);
int GetKey(int number);
int GetKeyOption(RecordType base, int index);
void SetKey(RecordType type, int value);
void UpdateKey(RecordType type, int plus = 1);
void UpdateKey(int number, int plus);
void UpdateKeyOption(RecordType base, int index, int plus = 1);
/// Deletes every counter that the Record screen shows.
void DeleteAllValue();

/// The first tournament whose entries and results are counted on the device.
inline constexpr int LocalSaveGetsureiKaiEventID = 3;
/// The first tournament that is summed, listed and deleted.
inline constexpr int ServerSaveGetsureiKaiEventEventID = 3;

int GetGetsureiKaiData(GetsureiKaiRecordType type, int eventId);
void SetGetsureiKaiData(GetsureiKaiRecordType type, int eventId, int value);
void UpdateGetsureiKaiData(GetsureiKaiRecordType type, int eventId, int plus);
int GetGetsureiKaiDataSum(GetsureiKaiRecordType type);
/// The highest event id entered; 1 at first.
int GetGetsureiKaiEventIDMax();
void UpdateGetsureiKaiEventIDMax(int eventId);
/// The highest event id stays.
void DeleteAllGetsureiKaiValue();

/// The first daily event that is counted, summed and deleted.
inline constexpr int StartDailyEventEventID = 1;

int GetDailyData(DailyRecordType type, int eventId);
void SetDailyData(DailyRecordType type, int eventId, int value);
void UpdateDailyData(DailyRecordType type, int eventId, int plus);
int GetDailyDataSum(DailyRecordType type);
int GetDailyEventIDMax();
void UpdateDailyEventIDMax(int eventId);
void DeleteAllDailyValue();

}  // namespace store::RecordData
