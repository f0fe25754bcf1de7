/*
 * Measures how long a frame takes while a ranking of ten thousand rows is scrolled in a real
 * window. The simulation drives the game logic and the test library's waits let the window catch
 * up. The ranking has to be opened and laid out before its list can be looked up by object name
 * and moved.
 */
#include <benchmark/benchmark.h>

#include <QQuickItem>
#include <QTest>

#include "app/Application.h"
#include "online/tournament/GetsureiKaiManager.h"
#include "scene/Simulation.h"
#include "window/Window.h"

namespace {

constexpr int kPlayers = 10'000;

// Row values follow from the rank alone, so each run scrolls the same list: rank 1 gets 1.0003 and
// rank 10,000 gets 4, while the next field cycles through 1 to 40.
client::GetsureiKaiRankingJson LongRanking() {
    std::vector<client::GetsureiKaiRankingJson::RankingDto> rows;
    for (int rank = 1; rank <= kPlayers; ++rank) {
        rows.push_back({rank, rank, 0, QString("雀士%1").arg(rank), 1 + 3.0f * rank / kPlayers, 1 + rank % 40, rank});
    }
    return {.rankingDtoList = client::ToRows(rows)};
}

/// Items made by a Repeater are not children to `findChild`.
QQuickItem* FindItem(QQuickItem& item, const QString& name) {
    // Depth first, the item itself before its children; the first match wins, and null means none.
    if (item.objectName() == name) return &item;
    for (QQuickItem* child : item.childItems()) {
        if (QQuickItem* found = FindItem(*child, name)) return found;
    }
    return nullptr;
}

/// One picture of a ranking in portrait, scrolled by so many units: a brisk flick, and a drag of the scroll bar.
void ScrollRanking(benchmark::State& state) {
    scene::Simulation simulation;
    simulation.device.display.Resize({720, 1280});
    // Preferences go in before the app is constructed, because its constructor already loads the
    // first scene.
    simulation.device.prefs.SetInt("HelpFlag", 1);
    simulation.device.prefs.SetString("UserNameSave", "雀士");
    app::Application app(scene::SceneName::Main);
    window::Window window(app);
    if (!QTest::qWaitForWindowExposed(window.Surface())) return state.SkipWithError("no window");
    simulation.RunFor(2);
    app.Runtime().Load(scene::SceneName::GetsureiKai);
    simulation.RunFor(1);

    auto& ranking = *app.Runtime().Screen()->Find<online::RankingManager>();
    ranking.Open();
    simulation.RunFor(1);
    ranking.OpenRanking(LongRanking());
    simulation.Step();
    QTest::qWait(500);

    QQuickItem& list = *FindItem(*window.Surface()->contentItem(), "rankingList");
    for (qint64 distance = 0; [[maybe_unused]] auto _ : state) {
        // The distance adds up over the 200 iterations: steps of 40 end at 8,000 units, steps of
        // 2,000 at 400,000.
        list.setProperty("contentY", distance += state.range());
        simulation.Step();
        // Sent directly instead of being left to the event loop, so the picture is requested
        // within the timed iteration.
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window.Surface(), &request);
    }
    state.counters["rows"] = ranking.rankingScrollCreated->At(0)->rows->Count();
}
BENCHMARK(ScrollRanking)->Arg(40)->Arg(2000)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
