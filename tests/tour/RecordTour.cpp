/*
 * Walks through the pages of records and the graph of recent games, and deletes from both. The
 * first test fills the store with large numbers after the launch and before the scene opens, so
 * that the pages draw them; the second writes the saved games as text. Both then check that the
 * deletion did its work.
 */
#include <QTest>

#include "online/record/RecordGrapthManager.h"
#include "online/record/RecordManager.h"
#include "store/records/RecordData.h"
#include "store/saved/SaveData.h"
#include "tour/driver/Tour.h"

namespace {

namespace RecordData = store::RecordData;
using store::EventRecordType;
using store::RecordType;

/// Counters of the size that years of play leave.
void FillStatistics() {
    // Needs a name: a temporary would be destroyed at the end of this statement, while this one
    // spans the writes below.
    const RecordData::Batch batch;
    // The values spread over 300 to 799: key 20 gives 300 + 740 % 500 = 540.
    for (int key = 0; key <= static_cast<int>(RecordType::nagasiMangenCount); ++key) {
        RecordData::UpdateKey(key, 300 + key * 37 % 500);
    }
    for (int key = 1200; key < 1230; ++key) RecordData::UpdateKey(key, key * 37 % 1500);
    // These come after the loops, so that they stand whatever was written there. They fit
    // together: 16,000,000 points over 2800 wins are about 5714 a win.
    RecordData::SetKey(RecordType::kyokuCount, 12345);
    RecordData::SetKey(RecordType::userHoraCount, 2800);
    for (RecordType sum : {RecordType::userHoraPointSum, RecordType::userReachHoraPointSum}) {
        RecordData::SetKey(sum, 16'000'000);
    }
    RecordData::SetKey(RecordType::userHoraPointMan, 144000);
    RecordData::SetKey(RecordType::userRyukyokuTenpaiKyokuCount, 200);
    // The step is 2 after an event whose remainder by 5 is 4, and otherwise 1. The events are 3,
    // 4, 6, 7, 8, 9, 11 and so on to 19, with gaps at 5, 10 and 15.
    for (int event = 3; event < 20; event += 1 + event % 5 / 4) {
        RecordData::UpdateGetsureiKaiEventIDMax(event);
        // The type starts at 0 for each event and counts along with the list, so the order of the
        // numbers decides which record they fill.
        for (int type = 0; const int count : {120, 600, 300, 30, 20 + event, 150, 70, 110, 3'012'300}) {
            RecordData::SetGetsureiKaiData(static_cast<EventRecordType>(type++), event, count);
        }
    }
}

}  // namespace

TEST_P(Tour, RecordPagesTabsAndDeletion) {
    Launch();
    FillStatistics();
    Open(scene::SceneName::Record);
    auto& record = Find<online::RecordManager>();
    Shot("basic");

    const int y = Surface().height() / 2;
    // A drag of 300 pixels to the left, in small steps as a hand would make it, turns to the next
    // page.
    QTest::mousePress(&Surface(), Qt::LeftButton, {}, {400, y});
    for (int x = 380; x > 100; x -= 20) QTest::mouseMove(&Surface(), {x, y});
    QTest::mouseRelease(&Surface(), Qt::LeftButton, {}, {100, y});
    Shot("detail", 1.5);
    EXPECT_EQ(record.topText->Text(), "詳細戦績");

    Tap("nextPage");
    Shot("yaku", 1.5);
    ScrollTo("戦績を削除");
    Shot("yaku-end");
    Tap("一局戦");
    Shot("daily-empty");
    Tap("月例会");
    Shot("tournament");
    Tap("月例会戦績2");
    Shot("tournament-rows", 1.5);

    Tap("戦績を削除");
    Shot("delete");
    Tap("削除する");
    FinishSceneChange();
    // Deleting from the tournament's tab clears the tournament's sums and leaves the basic records
    // alone.
    EXPECT_EQ(RecordData::GetGetsureiKaiDataSum(EventRecordType::kyoku), 0);
    EXPECT_EQ(RecordData::GetKey(RecordType::kyokuCount), 12345);
}

TEST_P(Tour, RecordGrapthAndItsDeletion) {
    Launch();
    // Ten games, parted by bars. A negative score and one above 100000 stretch the graph both
    // ways.
    store::SaveData::RecordGrapthData.Set(
        "0^2^31200|0^1^45600|0^4^-2300|0^3^21000|0^1^102400|0^2^28900|0^3^18700|0^4^9800|0^1^52000|0^2^33300");
    Open(scene::SceneName::RecordGrapth);
    Shot("help");
    Tap("OK");
    Shot("ten-games", 1.5);

    Tap(Find<online::RecordGrapthManager>().askDeleteButton);
    Tap("削除する");
    FinishSceneChange();
    Shot("empty");
    EXPECT_TRUE(IsShown("対局の記録はまだありません"));
    PressBack();
    FinishSceneChange();
    EXPECT_EQ(ActiveScene(), scene::SceneName::Title);
}
