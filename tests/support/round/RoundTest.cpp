/*
 * Runs hands on a table whose outside roles are played by the spy, and checks them as they go.
 * After each frame the spy's announcement clock ticks, and the table is checked once a turn when a
 * tile has just been drawn. Play compares the finished hand with its script; ExpectExactReplay,
 * called after it, runs the record again and compares the outcome.
 */
#include "support/round/RoundTest.h"

#include "round/Text.h"
#include "support/round/CheckTable.h"

namespace {

constexpr int kAnnouncementFrames = 20;

TableSpy::Form ToForm(const game::FormFields& fields) {
    TableSpy::Form form;
    for (const auto& [name, value] : fields) form[name] = value;
    return form;
}

QMap<QString, int> Statistics() {
    QMap<QString, int> counters;
    for (const QString& key : platform::Prefs().Keys().filter("Record")) counters[key] = platform::Prefs().GetInt(key);
    return counters;
}

// Tiles are left out, so comparing two of these tells only who acted and how.
std::vector<std::pair<int, int>> SeatsAndTypes(const game::ReproductionKyokuData& record) {
    std::vector<std::pair<int, int>> actions;
    for (const auto& action : record.recordReproductionList) {
        actions.emplace_back(action.playerIndex, static_cast<int>(action.actionType));
    }
    return actions;
}

}  // namespace

void TableSpy::Announce(const QString& word, game::PlayerBase&, game::Action finish, std::optional<rules::IHai>) {
    EXPECT_FALSE(announcementEnd_) << "two announcements at once";
    words << word;
    announcementEnd_ = std::move(finish);
    announcementFrames_ = kAnnouncementFrames;
}

void TableSpy::AnnounceCall(const rules::IMentsu& mentsu, game::PlayerBase& seat, game::Action finish) {
    Announce(game::ToText(ToString(mentsu.NakiType())), seat, std::move(finish), std::nullopt);
}

void TableSpy::PostHandResult(const game::FormFields& fields) {
    lines.push_back(ToForm(fields));
}

void TableSpy::UploadWin(const game::FormFields& fields) {
    uploads.push_back(ToForm(fields));
}

void TableSpy::Tick() {
    // The action is taken out before it runs, so that it may announce something itself without
    // tripping the check in Announce. From 20, the count reaches 0 on the twentieth tick.
    if (announcementEnd_ && --announcementFrames_ == 0) std::exchange(announcementEnd_, {})();
}

void TableSpy::DropAnnouncement() {
    announcementEnd_ = {};
}

RoundTest::RoundTest(std::uint32_t seed) : BareTable(seed) {
    roles = {.presenter = &spy, .reporters = {&spy}, .events = &spy, .adverts = &spy};
    // An action left pending could otherwise run after its table had gone.
    QObject::connect(&runtime, &scene::Runtime::unloading, &whileSpying_, [this] { spy.DropAnnouncement(); });
}

void RoundTest::Play(const game::HandScript& script) {
    const game::ReproductionKyokuData staged = script.ToRecord();
    StartStagedHand(staged);
    ASSERT_TRUE(FinishHand());
    ASSERT_EQ(SeatsAndTypes(Record()), SeatsAndTypes(staged)) << Record().GetStringFormat().toStdString();
}

void RoundTest::ExpectExactReplay() {
    // A copy, since the replay writes over the shared state.
    const game::GameState live = State();
    const auto counters = Statistics();
    const auto posts = spy.lines.size() + spy.uploads.size();
    const QString text = Record().GetStringFormat();
    SCOPED_TRACE(text.toStdString());

    game::ReproductionKyokuData record;
    ASSERT_EQ(record.Load(text), 0);
    StartReplay(record);
    ASSERT_TRUE(FinishHand()) << Table().ReplayFault().toStdString();
    // Gives a late post or button time to show up.
    RunFor(1);
    EXPECT_EQ(State().PlayLog, live.PlayLog);
    EXPECT_EQ(State().PlayerPoint, live.PlayerPoint);
    EXPECT_EQ(State().KyotakuPoint, live.KyotakuPoint);
    EXPECT_EQ(Record().GetStringFormat(), text);
    EXPECT_EQ(Statistics(), counters);
    EXPECT_EQ(spy.lines.size() + spy.uploads.size(), posts);
    EXPECT_FALSE(Table().nextKyokuButtons->IsActive());
}

void RoundTest::AfterFrame() {
    spy.Tick();
    auto* table = dynamic_cast<game::MahjongManager*>(runtime.Screen());
    if (!table) return;
    // A new table sets its own point total, and -1 makes its first draw count as a new turn.
    if (table != checkedTable_) {
        checkedTable_ = table;
        pointTotal_ = PointTotal(*table);
        checkedTurn_ = -1;
    }
    // The exchange runs only on a fresh draw, and later frames of the same turn then skip the
    // check.
    if (HasJustDrawn(*table) && std::exchange(checkedTurn_, State().Turn) != State().Turn) {
        EXPECT_TRUE(CheckTable(*table, pointTotal_));
    }
}
