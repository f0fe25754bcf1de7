#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <future>

#include "Memory.h"
#include "client/request/Url.h"
#include "client/user/User.h"
#include "scene/Simulation.h"
#include "server/LocalServer.h"
#include "support/server/RawHttp.h"

// The local server shares the game's thread, so all of this is time taken from a frame.

namespace {

using namespace client;
using namespace std::chrono_literals;

void DecodeRankingOf1000(benchmark::State& state) {
    const std::vector<GetsureiKaiRankingJson::RankingDto> rows(1000, {1, 2, 0, "名無しの雀士", 2.5f, 30, 123400});
    const QByteArray body = Encode<GetsureiKaiRankingJson>({{.rankingDtoList = ToRows(rows)}});
    for (auto _ : state) benchmark::DoNotOptimize(Decode<GetsureiKaiRankingJson>(body));
}

void StartLocalServer(benchmark::State& state) {
    const platform::VirtualPlatform device;
    for (auto _ : state) benchmark::DoNotOptimize(server::LocalServer::StartIfNeeded());
}

/// On a file that holds `state.range(0)` hands of 1,500 bytes each, as every hand played is posted. `start_ms` is what
/// the game's thread spends on the start; `checked_ms` the start and the stop, which waits for the look over the whole
/// file that runs beside the game.
void StartOnAPlayedFile(benchmark::State& state) {
    const platform::VirtualPlatform device;
    {
        const auto local = server::LocalServer::StartIfNeeded();
        local->Db().Execute("INSERT INTO users (fingerprint) VALUES (x'00')");
        local->Db().Execute(R"(WITH RECURSIVE hand(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM hand WHERE n < ?)
            INSERT INTO hand_results SELECT 1, '2026-12-29T10:00:00', hex(randomblob(750)), 'r', 1, 2, 0, 1.5 FROM hand)",
                            {static_cast<int>(state.range(0))});
    }
    double start = 0;
    double checked = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto local = server::LocalServer::StartIfNeeded();
        start += timer.nsecsElapsed() / 1e6;
        local.reset();
        checked += timer.nsecsElapsed() / 1e6;
    }
    state.counters["start_ms"] = start / static_cast<double>(state.iterations());
    state.counters["checked_ms"] = checked / static_cast<double>(state.iterations());
    state.counters["file_MB"] = QFile(device.device->dataPath + "/server.sqlite").size() / 1e6;
}

/// The game on the local server, with a user of its own.
struct Registered {
    scene::Simulation simulation;
    const scene::Runtime runtime{[](scene::SceneName) { return std::make_unique<scene::Object>(); }};
    std::unique_ptr<server::LocalServer> local = server::LocalServer::StartIfNeeded();

    Registered() {
        User::Register();
        simulation.Step(2);
    }
};

void PostAndStore(benchmark::State& state) {
    Registered game;
    const Form form{
        {"generate_id", User::GenerateId()}, {"type", 0}, {"comment", QString(500, u'東')}, {"app_ver", "1"}};
    for (auto _ : state) {
        WebRequestExtensions::Post(Url::FeedBack("Send"), form);
        game.simulation.Step();
    }
    if (!game.simulation.device.errors.isEmpty())
        state.SkipWithError(qPrintable(game.simulation.device.errors.first()));
}

/// What another program of the machine sends. A feedback message too big in one way or another: 0 a body of 64 MB, 1 a
/// body of 200 KB in 50,000 fields, 2 a field of 200 KB, 3 a body of 64 MB from a sender that sends it all before it
/// reads the answer; one that the HTTP server would frame otherwise: 4 in lines that end in LF alone, for another host,
/// 5 with a host in its request line, 6 in HTTP/9.9; and 40 requests for the TV's longest list that are never read,
/// 7 sent together, 8 one every 20 ms.
RawHttp Sent(int kind, const QByteArray& form) {
    const QUrl url(Url::FeedBack("Send"));
    const QByteArray path = url.path().toUtf8(), host = url.authority().toUtf8();
    const QByteArray post = RawHttp::Head(path, host, form.size()) + form;
    const QByteArray tv = RawHttp::Head("/Picup/GetPaifuPicUp", host, 12) + "tableIndex=0";
    switch (kind) {
        case 4: return {QByteArray(RawHttp::Head(path, "evil.test", form.size()) + form).replace("\r\n", "\n")};
        case 5: return {QByteArray(post).replace("POST /", "POST http://evil.test/")};
        case 6: return {QByteArray(post).replace("HTTP/1.1", "HTTP/9.9")};
        case 7: return {.head = tv.repeated(40), .deaf = true};
        case 8: return {.head = tv, .body = tv, .repeat = 39, .deaf = true, .answers = 40, .pause = 20ms};
        default: break;
    }
    const QByteArray chunk = kind == 1 ? QByteArray("&f=1").repeated(4) : QByteArray(65536, 'x');
    const qint64 repeat = kind == 1 ? 50000 / 4 : kind == 2 ? 3 : 1024;
    return {RawHttp::Head(path, host, form.size() + chunk.size() * repeat) + form, chunk, repeat, kind == 3};
}

/// Runs the event loop until the sender is done, and tells its longest pass, which is what a frame would lose.
template <class Done>
double Serve(const Done& done) {
    double longest = 0;
    while (!done()) {
        QElapsedTimer pass;
        pass.start();
        QCoreApplication::processEvents();
        longest = std::max(longest, pass.nsecsElapsed() / 1e6);
    }
    return longest;
}

/// The TV's longest list: 100 hands with every field at its longest.
void FillTheTv(server::Database& db) {
    db.Execute(R"(WITH RECURSIVE hand(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM hand WHERE n < 100)
        INSERT INTO paifu SELECT NULL, 1, '2026-12-29 10:00:00', substr(hex(zeroblob(16)), 1, 32),
        substr(hex(zeroblob(16)), 1, 32), 26, substr(hex(zeroblob(2000)), 1, 4000), 0, 1,
        substr(hex(zeroblob(500)), 1, 1000), substr(hex(zeroblob(500)), 1, 1000), 6 FROM hand)");
}

void Refuse(benchmark::State& state) {
    Registered game;
    const int kind = static_cast<int>(state.range(0));
    if (kind >= 7) FillTheTv(game.local->Db());
    const RawHttp request = Sent(kind, "generate_id=" + User::GenerateId().toUtf8() + "&type=0&app_ver=1&comment=");
    const quint16 port = QUrl(Url::FeedBack("Send")).port();
    double longest = 0;
    double growth = 0;
    std::string answer;
    for (auto _ : state) {
        bench::ResetPeak();
        const double before = bench::Megabytes("VmRSS:");
        auto sent = std::async(std::launch::async, [&] { return request.Send(port); });
        longest = std::max(longest, Serve([&] { return sent.wait_for(0ms) == std::future_status::ready; }));
        answer = sent.get();
        growth = std::max(growth, bench::Megabytes("VmHWM:") - before);
    }
    state.counters["status"] = std::atoi(answer.c_str());
    const auto statuses = QByteArray::fromStdString(answer).split(' ');
    state.counters["answers"] = static_cast<double>(std::ranges::count_if(
        statuses, [](const QByteArray& word) { return word.size() == 3 && word[0] >= '1' && word[0] <= '5'; }));
    state.counters["longest_pass_ms"] = longest;
    state.counters["peak_growth_MB"] = growth;
    state.counters["stored"] = static_cast<double>(game.local->Db().Query("SELECT * FROM feedback").size());
}

/// The game's own request while another program holds 900 idle connections open, as many as a process that may open
/// 1,024 files can hold with the game's own. `open` are those of the 900 that the server still keeps.
void IdleConnections(benchmark::State& state) {
    Registered game;
    const quint16 port = QUrl(Url::FeedBack("Send")).port();
    double longest = 0, growth = 0, asked = 0, open = 0;
    for (auto _ : state) {
        bench::ResetPeak();
        const double before = bench::Megabytes("VmRSS:");
        auto opened = std::async(std::launch::async, [port] {
            std::vector<int> sockets;
            for (int connection = 0; connection < 900; ++connection) sockets.push_back(RawHttp::Open(port));
            return sockets;
        });
        longest = std::max(longest, Serve([&] { return opened.wait_for(0ms) == std::future_status::ready; }));
        const std::vector<int> sockets = opened.get();
        QElapsedTimer timer;
        timer.start();
        bool answered = false;
        WebRequestExtensions::Post<UserJson>(Url::User("Login"),
                                             {{"generateId", User::GenerateId()}, {"appVer", "1"}, {"model", "m"}},
                                             [&](const auto& reply) { answered = reply.has_value(); });
        while (!answered && timer.elapsed() < 30'000) game.simulation.Step();  // the callback comes in a frame
        asked = timer.nsecsElapsed() / 1e6;
        growth = std::max(growth, bench::Megabytes("VmHWM:") - before);
        open =
            static_cast<double>(std::ranges::count_if(sockets, [](int socket) { return !RawHttp::IsClosed(socket); }));
        for (const int socket : sockets) ::close(socket);
        if (!answered) {
            state.SkipWithError(
                qPrintable("The game's own request was not answered: " + game.simulation.device.errors.join('\n')));
        }
    }
    state.counters["login_ms"] = asked;
    state.counters["open"] = open;
    state.counters["longest_pass_ms"] = longest;
    state.counters["peak_growth_MB"] = growth;
}

/// The largest database that one player can make: every kind that the server keeps of a player at its most, each
/// field at its longest. `file_MB` is the file once the server has stopped.
void LargestDatabase(benchmark::State& state) {
    const QString longest(32 * 1024, 'x');
    for (auto _ : state) {
        Registered game;
        const QString id = User::GenerateId();
        const auto post = [&](const QString& url, const Form& form) {
            WebRequestExtensions::Post(url, form);
            game.simulation.Step();
        };
        post(Url::User("Login"), {{"generateId", id}, {"appVer", longest}, {"model", longest}});
        post(Url::InstallReferrer("Register"),
             {{"generate_id", id}, {"referrer", longest}, {"click", 1}, {"begin", 2}});
        for (int sent = 0; sent < 30; ++sent) {
            post(Url::History("InsertDefectReport"),
                 {{"generateId", id}, {"ver", longest}, {"description", longest}, {"data", longest}});
            post(Url::FeedBack("Send"), {{"generate_id", id}, {"type", 0}, {"comment", longest}, {"app_ver", longest}});
        }
        for (int hand = 0; hand < 1100; ++hand) {
            post(Url::History("InsertKyokuResultNewNew"), {{"generateId", id},
                                                           {"data", QString(4000, 'x')},
                                                           {"resultType", QString(32, 'x')},
                                                           {"vertical", 1},
                                                           {"rank", 0},
                                                           {"battleType", 0},
                                                           {"cpuLevelAvarage", 1.5}});
            post(Url::TVPicup("InsertTvWatchHistory"),
                 {{"generateId", id}, {"paifuPicupId", hand}, {"platform", 0}, {"tableIndex", 0}});
        }
        for (int hand = 0; hand < 220; ++hand) {
            const bool high = hand % 2 == 0;
            post(Url::TVPicup("InsertPaifu"), {{"generateId", id},
                                               {"ver", QString(32, 'x')},
                                               {"description", QString(32, 'x')},
                                               {"han", 13},
                                               {"data", QString(4000, 'x')},
                                               {"platform", 0},
                                               {"point", 1},
                                               {"filterYaku", QString(1000, high ? '0' : '1')},
                                               {"filterYakuman", QString(1000, '0')},
                                               {"manganType", high ? 6 : 0}});
        }
        game.simulation.Step(2);
        if (!game.simulation.device.errors.isEmpty()) state.SkipWithError(qPrintable(game.simulation.device.errors[0]));
        const QString path = game.simulation.device.device->dataPath + "/server.sqlite";
        game.local.reset();
        state.counters["file_MB"] = static_cast<double>(QFile(path).size()) / 1e6;
    }
}

BENCHMARK(DecodeRankingOf1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(StartLocalServer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StartOnAPlayedFile)
    ->Arg(10'000)
    ->Arg(50'000)
    ->Arg(200'000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(PostAndStore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Refuse)->DenseRange(0, 8)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LargestDatabase)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(IdleConnections)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication process(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
