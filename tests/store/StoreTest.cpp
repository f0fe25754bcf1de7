/*
 * Checks what the app keeps between runs: rules, settings, the login bonus date, statistics, and
 * the developer's log and files. Most tests write through one of the store's classes and then look
 * at the raw keys in Prefs, or plant a raw value and read it through the class. The key names and
 * stored forms written here are therefore part of what is tested: values already saved on devices
 * depend on them.
 */
#include <QDir>

#include "platform/Files.h"
#include "store/debug/IndexDictionary.h"
#include "store/debug/MahjongDebugManager.h"
#include "store/media/SoundManager.h"
#include "store/records/RecordData.h"
#include "store/saved/SaveData.h"
#include "store/saved/SettingManager.h"
#include "support/TimeZone.h"
#include "support/scene/SceneTest.h"

namespace store {
namespace {

using platform::Prefs;

using Store = SceneTest;

TEST_F(Store, FreshRulesAreTheBeginnersSet) {
    const rules::RuleValues expected{{1, 27000, 0, 30000, 1, 1, 0, 5, 1, 0, 0, 1}};
    EXPECT_EQ(SettingManager::GetNowTypes().bySlot, expected.bySlot);
}

TEST_F(Store, RulesAreStoredAsOptionIndexes) {
    SettingManager::SetKey(SettingType::Akadora, kOptionOn);
    // What is stored is the place of the option in its list, not the rule's value, so "on" is
    // stored as 0. The fallback of -1 tells that 0 apart from a key that is missing.
    EXPECT_EQ(Prefs().GetInt("SettingAkadora", -1), 0);
    EXPECT_EQ(SettingManager::GetNowType(SettingType::Akadora), rules::kRuleOn);

    SettingManager::SetKey(SettingType::Player3_CPULevel, 1);
    EXPECT_EQ(SettingManager::GetCpuLevel(3), 1);
    EXPECT_EQ(SettingManager::GetCpuLevel(4), 0) << "slot 20 is another rule";
}

TEST_F(Store, AnIndexOutsideTheOptionsReadsAsTheDefault) {
    for (const int index : {-1, 6, 1 << 30}) {
        Prefs().SetInt("SettingDefaultHavePoint", index);
        Prefs().SetInt("Orientation", index);
        EXPECT_EQ(SettingManager::GetNowType(SettingType::DefaultHavePoint), 27000);
        EXPECT_EQ(SettingManager::GetOrientation(), OrientationType::deviceOrientation);
    }
}

TEST_F(Store, TheCalledTileSettingKeepsItsOldKeyAndOneMeansTheTileStays) {
    for (const int stored : {1, 0}) {
        Prefs().SetInt("NakiHaiRemoveKawaSave", stored);
        EXPECT_EQ(SaveData::NakiHaiStayKawa(), stored == 1);
    }
    // Without this the 0 stored last would still be there, and the default could not be seen.
    Prefs().DeleteAll();
    EXPECT_TRUE(SaveData::NakiHaiStayKawa());
}

TEST_F(Store, ResetSparesOrientationSpeedCallsOffAndName) {
    SettingManager::SetKey(SettingType::BattleType, 1);
    SaveData::SafePai.Set(false);
    SoundManager::Mute::SetBgm(true);
    SettingManager::SetOrientation(OrientationType::fixedPortrait);
    SettingManager::SetTimeInterval(2);
    SaveData::NakiSkip.Set(true);
    SaveData::UserName.Set("みる");

    SettingManager::Reset();

    // The two ones are on different scales: SetKey took an option index, while GetNowType gives
    // the rule's value, here that of the default option.
    EXPECT_EQ(SettingManager::GetNowType(SettingType::BattleType), 1);
    EXPECT_TRUE(SaveData::SafePai());
    EXPECT_FALSE(SoundManager::Mute::Bgm());
    EXPECT_EQ(SettingManager::GetOrientation(), OrientationType::fixedPortrait);
    EXPECT_EQ(SettingManager::GetTimeInterval(), 2);
    EXPECT_TRUE(SaveData::NakiSkip());
    EXPECT_EQ(SaveData::UserName(), "みる");
}

TEST_F(Store, TheLoginBonusDateHasOneFormAndOnlyADeveloperClearsIt) {
    const InTimeZone tokyo("Asia/Tokyo");
    EXPECT_FALSE(SaveData::LoginBonusDate());
    const QDateTime date(QDate(2018, 5, 1), QTime(0, 0));
    SaveData::SetLoginBonusDate(date);
    EXPECT_EQ(Prefs().GetString("LoginBonusDateSave"), "2018-04-30T15:00:00Z");

    // Neither call may clear the date: storing nothing is ignored, and the reset does nothing
    // outside debug mode.
    SaveData::SetLoginBonusDate(std::nullopt);
    SaveData::ResetLoginBonus();
    EXPECT_EQ(SaveData::LoginBonusDate(), date);

    Prefs().SetString("LoginBonusDateSave", "yesterday");
    // A text that can't be read still counts as a date, in the year 1, and not as a bonus that was
    // never granted.
    EXPECT_EQ(SaveData::LoginBonusDate()->date().year(), 1);
    SaveData::SetLoginBonusDate(date);

    Debug().DebugMode = true;
    SaveData::ResetLoginBonus();
    EXPECT_FALSE(SaveData::LoginBonusDate());
}

TEST_F(Store, TheLoginBonusDateReadsTheSameInEveryZoneAndSoDoesWhatEarlierVersionsStored) {
    // An optional, because emplace destroys the old zone before it makes the new one. TZ is thus
    // put back first, and the second object remembers the original setting rather than Tokyo.
    std::optional<InTimeZone> zone;
    zone.emplace("Asia/Tokyo");
    // Converted to UTC while Tokyo is in force, which pins the moment: 02:30:01 on the 8th is
    // 17:30:01Z on the 7th. A local time would take on another meaning once the zone changes.
    const QDateTime granted = QDateTime(QDate(2026, 3, 8), QTime(2, 30, 1)).toUTC();
    SaveData::SetLoginBonusDate(granted.toLocalTime());
    EXPECT_EQ(Prefs().GetString("LoginBonusDateSave"), "2026-03-07T17:30:01Z");
    zone.emplace("America/New_York");  // where 02:30 of that day never was
    EXPECT_EQ(SaveData::LoginBonusDate(), granted);
    EXPECT_EQ(SaveData::LoginBonusDate()->toString("yyyy-MM-dd HH:mm"), "2026-03-07 12:30");

    // The bare local time of earlier versions, read in the zone of the day.
    for (const auto& [stored, read] : {std::pair{"2026/03/07 12:30:01", "2026-03-07T12:30:01-05:00"},
                                       {"2026/03/08 2:30:01", "2026-03-08T03:30:01-04:00"},
                                       {"2026-03-08T02:30:01+09:00", "2026-03-07T12:30:01-05:00"},
                                       {"2026/13/08 2:30:01", "0001-01-01T00:00:00Z"},
                                       {"2026/03/08", "0001-01-01T00:00:00Z"}}) {
        Prefs().SetString("LoginBonusDateSave", stored);
        // Converting to the date's own offset makes the ISO text show it, which a plain local time
        // would not. The second case shows the hour skipped in spring: 2:30:01 doesn't exist that
        // day and reads as 3:30:01 at -04:00.
        EXPECT_EQ(SaveData::LoginBonusDate()
                      ->toOffsetFromUtc(SaveData::LoginBonusDate()->offsetFromUtc())
                      .toString(Qt::ISODate),
                  read)
            << stored;
    }
}

TEST_F(Store, ACountStopsAtTheLimit) {
    SaveData::AppRateCount.Set(INT_MAX - 1);
    EXPECT_EQ(SaveData::AppRateCount.Increment(), INT_MAX);
    EXPECT_EQ(SaveData::AppRateCount.Increment(), INT_MAX);
}

TEST_F(Store, ABatchReachesTheDiskWhole) {
    const QString path = platform::ThisDevice().dataPath + "/values.json";
    // Opens the file anew on each call, so it sees what was written to disk and not what the live
    // store holds in memory.
    const auto onDisk = [&] { return platform::KeyValueStore(path).GetInt("Record3"); };
    Prefs() = platform::KeyValueStore(path);

    RecordData::UpdateKey(RecordType::kyokuCount);
    EXPECT_EQ(onDisk(), 1);
    {
        const RecordData::Batch batch;
        RecordData::UpdateKey(RecordType::kyokuCount);
        // Still the old count: while the batch lives the update is held back, and the end of its
        // scope writes it.
        EXPECT_EQ(onDisk(), 1);
    }
    EXPECT_EQ(onDisk(), 2);
}

TEST_F(Store, PlayModeShieldsOnlyTheGeneralCounters) {
    RecordData::SetPlayMode(true);
    RecordData::SetKey(RecordType::userHoraCount, 5);
    RecordData::UpdateKey(RecordType::kyokuCount);
    RecordData::UpdateGetsureiKaiData(EventRecordType::totalTensu, 3, 1);
    // The key is made of the record type's number and the event's id, 8 and 3. The two general
    // counters left no key behind.
    EXPECT_THAT(Prefs().Keys(), testing::ElementsAre("GetsureiKaiRecord83"));
}

TEST_F(Store, DeletingTheStatisticsLeavesOnlyWhatIsNeverShown) {
    for (const int number : {0, 71, 903, 1003, 1004, 1100, 1107, 1232, 1319}) RecordData::UpdateKey(number, 1);
    RecordData::DeleteAllValue();
    EXPECT_THAT(Prefs().Keys(), testing::UnorderedElementsAre("Record1004", "Record1100"));
}

TEST_F(Store, EventsAreSummedAndDeletedFromTheFirstIdToTheHighestEntered) {
    constexpr auto kPoints = EventRecordType::totalTensu;
    // Each event scores its own id, so the sum tells which events were counted. With 12 as the
    // highest entered it is 3 + 12 = 15; event 2 would make it 17, and event 13 would make it 28.
    for (const int eventId : {2, 3, 12, 13}) RecordData::UpdateGetsureiKaiData(kPoints, eventId, eventId);
    RecordData::UpdateDailyData(kPoints, 1, 100);
    EXPECT_EQ(RecordData::GetGetsureiKaiDataSum(kPoints), 0);

    RecordData::UpdateGetsureiKaiEventIDMax(12);
    // A lower id doesn't bring the maximum down, or event 12 would drop out of the sum.
    RecordData::UpdateGetsureiKaiEventIDMax(5);
    EXPECT_EQ(RecordData::GetGetsureiKaiDataSum(kPoints), 3 + 12);
    EXPECT_EQ(RecordData::GetDailyDataSum(kPoints), 100);

    RecordData::DeleteAllGetsureiKaiValue();
    EXPECT_THAT(Prefs().Keys(), testing::UnorderedElementsAre("GetsureiKaiRecord82", "GetsureiKaiRecord813",
                                                              "EventIDMaxKey", "DailyRecord81"));
}

TEST_F(Store, TheDeveloperLogNeedsItsLabelAndCutsLongLines) {
    MahjongDebugManager::DebugLogPrint("dropped");
    auto* label = &Mount<scene::Label>();
    Debug().debugText = label;
    const QString longest(2000, 'x');
    MahjongDebugManager::DebugLogPrint(longest);
    // One character over the limit: the line is cut to 2000 and the mark is added after that, so
    // the entry itself is longer than 2000.
    MahjongDebugManager::DebugLogPrint(longest + 'y');
    label->Destroy();
    MahjongDebugManager::DebugLogPrint("dropped too");

    EXPECT_EQ(Debug().LogList, (QStringList{longest, longest + "\n・・・"}));
    EXPECT_EQ(label->Text(), Debug().LogList[Debug().LogPrintIndex]);
}

TEST_F(Store, DeveloperFilesAreAppendedToButTheirFolderIsNotMade) {
    const QString folder = platform::ThisDevice().dataPath + "/_Oru";
    // The folder doesn't exist yet, so the text is lost and one line goes to the device's log.
    MahjongDebugManager::SaveText("/_Oru/a.txt", "lost");
    EXPECT_EQ(device.log.size(), 1);

    ASSERT_TRUE(QDir().mkdir(folder));
    MahjongDebugManager::SaveText("/_Oru/a.txt", "東");
    MahjongDebugManager::SaveText("/_Oru/a.txt", "南");
    EXPECT_EQ(platform::ReadFile(folder + "/a.txt"), "東南");
}

TEST_F(Store, TheShapeTableLoadsClosedLinesUpToTheFirstBadOne) {
    // A line counts once its newline is there: an unfinished last line is passed over without
    // spoiling the load. A missing or non-numeric value, or a key seen before, stops the reading;
    // the keys before it stay, but the table doesn't count as initialized.
    const struct {
        const char* text;
        int keys;
        bool loaded;
    } cases[] = {{"3,1\n111,2\n", 2, true},
                 {"3,1\n111,2", 1, true},
                 {"3,1\n111\n2,0\n", 1, false},
                 {"3,1\n111,x\n", 1, false},
                 {"3,1\n3,2\n", 1, false}};
    for (const auto& [text, keys, loaded] : cases) {
        // Each call starts from an empty table, or the key 3 of one case would be a duplicate in
        // the next.
        IndexDictionary::Initialize(text);
        EXPECT_EQ(IndexDictionary::Current().dict.size(), keys) << text;
        EXPECT_EQ(IndexDictionary::Current().Initialized, loaded) << text;
    }
}

}  // namespace
}  // namespace store
