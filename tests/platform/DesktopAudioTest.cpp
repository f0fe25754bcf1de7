#include "platform/desktop/DesktopAudio.h"

#include <gmock/gmock.h>

#include <sys/prctl.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <functional>
#include <iostream>
#include <map>
#include <optional>

#include "support/Printers.h"
#include "support/platform/SoundServer.h"

namespace {

using platform::DesktopAudio;
using platform::ReadClip;

constexpr int kRate = SoundServer::kRate;

QByteArray Asset(const QString& clip) {
    QFile file(":/assets/sounds/" + clip + ".wav");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A WAVE file of the given parts, each an id and a body.
QByteArray Wave(const std::vector<std::pair<QByteArray, QByteArray>>& parts) {
    QByteArray body = "WAVE";
    for (const auto& [id, part] : parts) {
        body += id + QByteArray(4, 0) + part + QByteArray(part.size() % 2, 0);
        qToLittleEndian<quint32>(part.size(), body.data() + body.size() - part.size() - part.size() % 2 - 4);
    }
    QByteArray file = "RIFF" + QByteArray(4, 0) + body;
    qToLittleEndian<quint32>(body.size(), file.data() + 4);
    return file;
}

QByteArray FormatPart(quint16 encoding, quint16 channels, quint32 rate, quint16 bits) {
    QByteArray part(16, 0);
    qToLittleEndian(encoding, part.data());
    qToLittleEndian(channels, part.data() + 2);
    qToLittleEndian(rate, part.data() + 4);
    qToLittleEndian<quint32>(rate * channels * bits / 8, part.data() + 8);
    qToLittleEndian<quint16>(channels * bits / 8, part.data() + 12);
    qToLittleEndian(bits, part.data() + 14);
    return part;
}

TEST(DesktopAudio, ReadsEveryClipOfTheGameAndRefusesAnyOtherFile) {
    const QStringList clips = QDir(":/assets/sounds").entryList({"*.wav"});
    ASSERT_THAT(clips, testing::Contains("draw.wav"));
    for (const QString& clip : clips) {
        QString fault;
        EXPECT_FALSE(ReadClip(Asset(clip.chopped(4)), fault).isEmpty())
            << clip.toStdString() << ": " << fault.toStdString();
    }

    const QByteArray samples("\x01\x00\xff\x7f\x00\x80", 6);
    const QByteArray format = FormatPart(1, 1, kRate, 16);
    QString fault;
    const QByteArray read = ReadClip(Wave({{"fmt ", format}, {"LIST", "odd"}, {"data", samples}}), fault);
    EXPECT_EQ(fault, "");
    ASSERT_EQ(read.size(), 6);
    const auto* values = reinterpret_cast<const qint16*>(read.constData());
    EXPECT_THAT(std::vector<qint16>(values, values + 3), testing::ElementsAre(1, 32767, -32768));

    QByteArray cut = Wave({{"fmt ", format}, {"data", samples}});
    cut.chop(2);
    const struct {
        const char* what;
        QByteArray file;
        const char* fault;
    } refused[] = {
        {"empty", "", "it is not a WAVE file"},
        {"another kind", QByteArray("RIFF\0\0\0\0AVI LIST", 16), "it is not a WAVE file"},
        {"stereo", Wave({{"fmt ", FormatPart(1, 2, kRate, 16)}, {"data", samples}}),
         "it holds 2 channels of 16 bits at 22050 Hz in encoding 1; the game plays one channel of 16-bit PCM at 22050 "
         "Hz"},
        {"another rate", Wave({{"fmt ", FormatPart(1, 1, 44100, 16)}, {"data", samples}}), "44100 Hz"},
        {"8 bits", Wave({{"fmt ", FormatPart(1, 1, kRate, 8)}, {"data", samples}}), "1 channels of 8 bits"},
        {"floats", Wave({{"fmt ", FormatPart(3, 1, kRate, 16)}, {"data", samples}}), "in encoding 3"},
        {"short format", Wave({{"fmt ", format.first(12)}, {"data", samples}}), "its format is cut short"},
        {"samples first", Wave({{"data", samples}, {"fmt ", format}}), "its samples come before their format"},
        {"cut off", cut, "its part data runs past the end of the file"},
        {"no samples", Wave({{"fmt ", format}}), "it holds no samples"},
    };
    for (const auto& [what, file, expected] : refused) {
        SCOPED_TRACE(what);
        fault.clear();
        EXPECT_EQ(ReadClip(file, fault), QByteArray());
        EXPECT_THAT(fault.toStdString(), testing::HasSubstr(expected));
    }
}

// The game's larger clips are played from where the program holds them; a clip whose samples can't be read in place
// there, being out of line by a byte, is copied.
TEST(DesktopAudio, ReadsLastingSamplesWhereTheyLie) {
    const QByteArray samples("\x01\x00\xff\x7f\x00\x80", 6);
    const QByteArray wave = Wave({{"fmt ", FormatPart(1, 1, kRate, 16)}, {"data", samples}});
    QByteArray held(wave.size() + 1, 0);
    for (const qsizetype start : {0, 1}) {
        SCOPED_TRACE(start);
        std::copy(wave.begin(), wave.end(), held.begin() + start);
        const QByteArray file = QByteArray::fromRawData(held.constData() + start, wave.size());
        const char* data = file.constData() + wave.size() - samples.size();
        QString fault;
        const QByteArray lasting = ReadClip(file, fault, platform::ClipBytes::Lasting);
        const QByteArray passing = ReadClip(file, fault);
        EXPECT_EQ(fault, "");
        EXPECT_EQ(lasting, samples);
        EXPECT_EQ(passing, samples);
        EXPECT_EQ(lasting.constData() == data, start == 0 && QSysInfo::ByteOrder == QSysInfo::LittleEndian);
        EXPECT_NE(passing.constData(), data);
    }
}

struct Onset {
    double at;  // seconds into the recording
    int peak;
};

/// Where a sound gets loud after a pause of 20 ms, and how loud it gets in its first 0.1 s.
std::vector<Onset> Onsets(const QByteArray& recording) {
    constexpr int kWindow = kRate / 200, kLoud = 1000, kQuiet = 200, kPause = 4;
    const auto* samples = reinterpret_cast<const qint16*>(recording.constData());
    std::vector<int> envelope;
    for (qsizetype at = 0; at + kWindow <= recording.size() / 2; at += kWindow) {
        int most = 0;
        for (int i = 0; i < kWindow; ++i) most = std::max(most, std::abs(int{samples[at + i]}));
        envelope.push_back(most);
    }
    std::vector<Onset> onsets;
    int quiet = kPause;  // windows in a row
    bool paused = true;
    for (std::size_t i = 0; i < envelope.size(); ++i) {
        quiet = envelope[i] < kQuiet ? quiet + 1 : 0;
        paused = paused || quiet >= kPause;
        if (envelope[i] >= kLoud && paused) {
            const auto end = envelope.begin() + std::min(envelope.size(), i + 20);
            onsets.push_back({static_cast<double>(i) / 200, *std::max_element(envelope.begin() + i, end)});
            paused = false;
        }
    }
    return onsets;
}

int Peak(const QByteArray& samples) {
    const auto* values = reinterpret_cast<const qint16*>(samples.constData());
    int most = 0;
    for (qsizetype i = 0; i < samples.size() / 2; ++i) most = std::max(most, std::abs(int{values[i]}));
    return most;
}

int Peak(const QString& clip) {
    QString fault;
    return Peak(ReadClip(Asset(clip), fault));
}

/// The sum of the squares of the samples from `from` on, before `to`.
double Energy(const QByteArray& samples, qsizetype from = 0, qsizetype to = -1) {
    const auto* values = reinterpret_cast<const qint16*>(samples.constData());
    to = to < 0 ? samples.size() / 2 : std::min(to, samples.size() / 2);
    double sum = 0;
    for (qsizetype i = from; i < to; ++i) sum += static_cast<double>(values[i]) * values[i];
    return sum;
}

// At the table's pace, as the game asks for sounds: each seat's draw, its discard 0.4 s later, and the next seat's draw
// 0.15 s after that; the user's discard has a sound of its own. Five rounds of the table: an output that started again
// for every sound fell silent within three. On a busy machine a sound may come late or break off for a moment, so a
// sound is asked for only once the one before it has been heard to its end, and each stretch of the recording then
// holds the sound of one request, which must be whole (as much sound as its clip holds, not twice as much) and as loud
// as its clip. A machine that starves the sound server loses part of a sound now and then: one sound that is not heard
// whole within 3 s is asked for again, and must then be. How late each came is only printed.
TEST(SoundServer, EverySoundOfAHandIsHeardAsLoudAsTheFirst) {
    SoundServer server;
    if (!server.Fault().isEmpty()) {
        if (qEnvironmentVariable("CI") == "true") FAIL() << server.Fault().toStdString();
        GTEST_SKIP() << "No sound server here, so no sound was heard: " << server.Fault().toStdString();
    }
    struct Request {
        QString clip;
        double at = 0;
        qsizetype from = 0;  // the recording's length in samples when it was made
        bool heard = false;  // to its end, before the next
        bool askedAgain = false;
    };
    std::vector<Request> requests;
    for (int turn = 0; turn < 20; ++turn) {
        requests.push_back({"draw"});
        requests.push_back({turn % 4 == 0 ? "decide3" : "putout2"});
    }
    std::map<QString, double> energies;
    for (const QString clip : {"draw", "putout2", "decide3"}) {
        QString fault;
        energies[clip] = Energy(ReadClip(Asset(clip), fault));
    }
    const auto recorded = [&] { return server.Recording().size() / 2; };
    // Most of the clip's sound has come since the request, and then 30 ms of quiet.
    const auto heardToItsEnd = [&](const Request& request) {
        constexpr int kQuiet = 200, kQuietSamples = kRate * 3 / 100;
        const qsizetype end = recorded();
        if (end - request.from < kQuietSamples) return false;
        const auto* samples = reinterpret_cast<const qint16*>(server.Recording().constData());
        for (qsizetype i = end - kQuietSamples; i < end; ++i) {
            if (std::abs(int{samples[i]}) >= kQuiet) return false;
        }
        return Energy(server.Recording(), request.from) >= 0.9 * energies[request.clip];
    };
    {
        DesktopAudio audio;
        for (const QString clip : {"draw", "putout2", "decide3"}) audio.SetVolume(clip, 1);
        double due = server.Now() + 0.5;
        for (std::size_t i = 0; i < requests.size(); ++i) {
            SoundServer::Await([&] { return server.Now() >= due; }, 2000);
            requests[i].at = server.Now();
            requests[i].from = recorded();
            audio.Play(requests[i].clip, false);
            requests[i].heard = SoundServer::Await([&] { return heardToItsEnd(requests[i]); }, 3000);
            due = requests[i].at + (i % 2 ? 0.15 : 0.4);
            if (!requests[i].heard && std::ranges::none_of(requests, &Request::askedAgain)) {
                requests[i].askedAgain = true;
                requests.insert(requests.begin() + i + 1, {requests[i].clip});
                due = server.Now();
            }
        }
    }

    // Each stretch, from a request to the next, against its clip.
    std::vector<double> latencies;
    int whole = 0;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const Request& request = requests[i];
        const qsizetype to = i + 1 < requests.size() ? requests[i + 1].from : recorded();
        const QByteArray stretch = server.Recording().mid(request.from * 2, (to - request.from) * 2);
        const std::vector<Onset> onsets = Onsets(stretch);
        const double energy = Energy(stretch) / energies[request.clip];
        const int peak = Peak(request.clip);
        SCOPED_TRACE(QString("request %1, %2").arg(i).arg(request.clip).toStdString());
        if (request.askedAgain) {
            std::cout << "Request " << i << ", " << request.clip.toStdString()
                      << ", was heard short and asked for again: " << std::lround(energy * 100)
                      << " % of its clip's sound, at " << Peak(stretch) << " against " << peak << ", in "
                      << onsets.size() << " onsets.\n";
            continue;
        }
        EXPECT_TRUE(request.heard) << "not heard to its end within 3 s";
        EXPECT_THAT(energy, testing::AllOf(testing::Ge(0.9), testing::Le(1.1)))
            << "of its clip's sound, in " << onsets.size() << " onsets";
        EXPECT_THAT(Peak(stretch), testing::AllOf(testing::Ge(peak * 0.9), testing::Le(peak * 1.1)))
            << "as loud as the clip's " << peak;
        whole += request.heard && energy >= 0.9 && energy <= 1.1;
        if (!onsets.empty()) {
            latencies.push_back(server.PlayedAt(static_cast<double>(request.from) / kRate + onsets.front().at) -
                                request.at);
        }
    }
    std::ranges::sort(latencies);
    if (latencies.empty()) return;
    std::cout << "Heard " << whole << " of " << requests.size() << " requests whole; from request to sound "
              << std::lround(latencies.front() * 1000) << " ms at least, "
              << std::lround(latencies[latencies.size() / 2] * 1000) << " ms at the median, "
              << std::lround(latencies.back() * 1000) << " ms at most.\n";
}

/// Skips the test where there is no sound server to start, and fails it under CI.
#define EXPECT_SOUND_SERVER(server)                                                                        \
    if (!(server).Fault().isEmpty()) {                                                                     \
        if (qEnvironmentVariable("CI") == "true") FAIL() << (server).Fault().toStdString();                \
        GTEST_SKIP() << "No sound server here, so no sound was heard: " << (server).Fault().toStdString(); \
    }

/// The sounds of turns at the table's pace: each seat's draw, its discard 0.4 s later, the next draw 0.15 s after that.
struct Requests {
    struct Request {
        double at;
        /// When its sound was heard, if it was.
        std::optional<double> heard;
    };

    void PlayTurns(SoundServer& server, DesktopAudio& audio, int turns) {
        for (int turn = 0; turn < turns; ++turn) {
            for (const auto& [clip, pause] : {std::pair{"draw", 0.4}, std::pair{"putout2", 0.15}}) {
                list.push_back({server.Now()});
                audio.Play(clip, false);
                longestCall = std::max(longestCall, server.Now() - list.back().at);
                const double due = server.Now() + pause;
                SoundServer::Await([&] { return server.Now() >= due; }, 2000);
            }
        }
    }

    /// Matches each request to the sound that started soon after it, one sound to a request. Says when the sounds
    /// started that no request asked for just before.
    std::vector<double> Match(const SoundServer& server, double within) {
        std::vector<double> unasked;
        auto request = list.begin();
        for (const Onset& onset : Onsets(server.Recording())) {
            const double played = server.PlayedAt(onset.at);
            if (played < list.front().at) continue;
            while (request != list.end() && played - request->at > within) ++request;
            if (request != list.end() && played >= request->at - 0.02) {
                (request++)->heard = played;
            } else {
                unasked.push_back(played);
            }
        }
        return unasked;
    }

    std::vector<Request> list;
    /// The longest that the game's thread spent in `Play`, in seconds.
    double longestCall = 0;
};

/// Plays a sound until the output's stream is on the server, then waits for the sound to end.
bool AwaitOutput(SoundServer& server, DesktopAudio& audio) {
    bool open = false;
    for (const QDeadlineTimer limit(10'000); !open && !limit.hasExpired();) {
        audio.SetVolume("draw", 1);
        audio.Play("draw", false);
        const double until = server.Now() + 0.3;
        SoundServer::Await([&] { return server.Now() >= until; });
        open = server.Streams() > 0;
    }
    const double until = server.Now() + 1;
    SoundServer::Await([&] { return server.Now() >= until; });
    return open;
}

// The sound server goes away in the middle of a hand, as when an update restarts it or it crashes and is started
// again, and is back on the same folder after a second, after 6 s and after 15 s, one absence after the other. The
// sounds asked for meanwhile are not heard, not even late; from the first one heard after the server's return, which
// comes within a turn or two, every sound is heard.
TEST(SoundServer, TheSoundComesBackWhenTheServerDoes) {
    SoundServer server;
    EXPECT_SOUND_SERVER(server);
    Requests requests;
    DesktopAudio audio;
    ASSERT_TRUE(AwaitOutput(server, audio));
    for (const QString clip : {"draw", "putout2"}) audio.SetVolume(clip, 1);
    struct Absence {
        double seconds;
        std::size_t before = 0, lost = 0, back = 0, end = 0;  // indices of the requests
        double lostAt = 0, backAt = 0;
    };
    std::vector<Absence> absences{{1.1}, {6}, {15}};
    constexpr double kTurn = 0.55;  // seconds
    for (Absence& absence : absences) {
        absence.before = requests.list.size();
        requests.PlayTurns(server, audio, 3);
        absence.lost = requests.list.size();
        server.Stop();
        absence.lostAt = server.Now();
        requests.PlayTurns(server, audio, std::max(1, int(std::lround(absence.seconds / kTurn))));
        server.Start(false);
        ASSERT_EQ(server.Fault(), "");
        absence.backAt = server.StartedAt();
        absence.back = requests.list.size();
        requests.PlayTurns(server, audio, 10);
        absence.end = requests.list.size();
    }
    SoundServer::Await([&] { return server.Now() >= requests.list.back().at + 0.5; });

    std::vector<double> unasked = requests.Match(server, 0.3);
    const auto heard = [&](std::size_t from, std::size_t to) {
        return std::count_if(requests.list.begin() + from, requests.list.begin() + to,
                             [](const auto& request) { return request.heard.has_value(); });
    };
    for (const Absence& absence : absences) {
        SCOPED_TRACE(QString("away for %1 s").arg(absence.seconds).toStdString());
        EXPECT_EQ(heard(absence.before, absence.lost), absence.lost - absence.before) << "before the server went away";
        EXPECT_EQ(heard(absence.lost, absence.back), 0) << "a sound asked for while there was no server sounded later";
        // The server is back when its sink plays again, which is what anyone can hear. A null sink that has just
        // started plays its first samples a second or two after a recording connects, whatever its streams hold, and
        // settles its latency over the next 0.3 s: until then what the game's stream holds may be heard late, or cut.
        const std::optional<double> playing = server.RecordedAfter(absence.backAt);
        ASSERT_TRUE(playing) << "the server's sink did not play again";
        const auto from = [&](double moment) {
            return std::find_if(requests.list.begin() + absence.back, requests.list.begin() + absence.end,
                                [&](const auto& request) { return request.at >= moment; });
        };
        const auto end = requests.list.begin() + absence.end;
        const auto first = std::find_if(from(*playing), end, [](const auto& request) { return request.heard; });
        EXPECT_NE(first, end) << "no sound came back";
        if (first == end) continue;
        std::cout << "The server was away for " << std::lround((absence.backAt - absence.lostAt) * 1000)
                  << " ms, its sink playing again " << std::lround((*playing - absence.backAt) * 1000)
                  << " ms after it started; the first sound was heard "
                  << std::lround((*first->heard - *playing) * 1000) << " ms after that, "
                  << std::lround((*first->heard - first->at) * 1000) << " ms after it was asked for.\n";
        // The next sound asked for opens the output.
        EXPECT_LE(*first->heard - *playing, 2 * kTurn);
        const auto settled = from(*playing + 0.3);
        EXPECT_EQ(std::count_if(settled, end, [](const auto& request) { return request.heard.has_value(); }),
                  end - settled)
            << "after the sink settled";
        std::erase_if(unasked, [&](double at) { return at >= absence.backAt && at < *playing + 0.3; });
    }
    std::cout << "No call to play took longer than " << std::lround(requests.longestCall * 1e6) << " µs.\n";
    EXPECT_THAT(unasked, testing::IsEmpty()) << "a sound broke off and started again, or one sounded unasked";
}

// The sound server stops answering while the music plays, and the player ends, as at the game's end: it does not wait
// for the server.
TEST(SoundServer, ThePlayerEndsWhileTheServerHangs) {
    SoundServer server;
    EXPECT_SOUND_SERVER(server);
    QElapsedTimer ending;
    {
        DesktopAudio audio;
        ASSERT_TRUE(AwaitOutput(server, audio));
        audio.SetVolume("bgm", 1);
        audio.Play("bgm", true);
        SoundServer::Await([&, until = server.Now() + 0.3] { return server.Now() >= until; });
        server.Hang(true);
        // The output's write waits for the server's room, which does not come.
        SoundServer::Await([&, until = server.Now() + 0.5] { return server.Now() >= until; });
        ending.start();
    }
    const qint64 took = ending.elapsed();
    server.Hang(false);
    EXPECT_LT(took, 5000) << "the player waited for the server";
    std::cout << "The player ended " << took << " ms after it was asked to.\n";
}

// Another output device becomes the default, as when headphones are plugged in: the music that plays goes on there.
// The server moves the game's stream there itself, since the game asks for no device of its own.
TEST(SoundServer, TheSoundMovesToANewDefaultDevice) {
    SoundServer server;
    EXPECT_SOUND_SERVER(server);
    DesktopAudio audio;
    ASSERT_TRUE(AwaitOutput(server, audio));
    audio.SetVolume("bgm", 1);
    audio.Play("bgm", true);
    // The index of the sink that each stream plays on, and those of the sinks by name.
    const auto sinkOfStreams = [] {
        QList<QByteArray> sinks;
        for (const QByteArray& line : SoundServer::Pactl({"list", "short", "sink-inputs"}).split('\n')) {
            if (!line.isEmpty()) sinks << line.split('\t').value(1);
        }
        return sinks;
    };
    const auto sink = [](const QByteArray& name) {
        for (const QByteArray& line : SoundServer::Pactl({"list", "short", "sinks"}).split('\n')) {
            if (line.split('\t').value(1) == name) return line.split('\t').value(0);
        }
        return QByteArray();
    };
    ASSERT_TRUE(SoundServer::Await([&] { return sinkOfStreams() == QList{sink("table")}; }, 5000))
        << sinkOfStreams().join(' ').toStdString();

    ASSERT_FALSE(SoundServer::Pactl({"load-module", "module-null-sink", "sink_name=headphones"}).isEmpty());
    ASSERT_FALSE(sink("headphones").isEmpty());
    SoundServer::Pactl({"set-default-sink", "headphones"});
    EXPECT_TRUE(SoundServer::Await([&] { return sinkOfStreams() == QList{sink("headphones")}; }, 5000))
        << "the streams play on " << sinkOfStreams().join(' ').toStdString() << ", the new default is "
        << sink("headphones").toStdString();
}

/// Where `clip` sounds in the recording, from `from` on, and how many of its first samples were not recorded as they
/// are; none when it is not there.
std::optional<std::pair<qsizetype, qsizetype>> ClipAt(const QByteArray& recording, qsizetype from,
                                                      const QByteArray& clip) {
    const auto* heard = reinterpret_cast<const qint16*>(recording.constData());
    const auto* samples = reinterpret_cast<const qint16*>(clip.constData());
    const qsizetype length = clip.size() / 2, recorded = recording.size() / 2;
    const qsizetype peak = std::max_element(samples, samples + length,
                                            [](qint16 a, qint16 b) { return std::abs(int{a}) < std::abs(int{b}); }) -
                           samples;
    for (qsizetype at = std::max(from, peak); at + length - peak <= recorded; ++at) {
        if (!std::equal(samples + peak, samples + std::min(length, peak + 8), heard + at)) continue;
        const qsizetype start = at - peak;
        qsizetype lost = 0;
        for (qsizetype i = 0; i < length; ++i) {
            if (std::abs(heard[start + i] - samples[i]) > 1) lost = i + 1;
        }
        return std::pair{start, lost};
    }
    return std::nullopt;
}

// Whatever made it silent, the output closes after a few seconds of it: no stream stays open on the server. The next
// sound opens it again, and is heard from its first sample.
TEST(SoundServer, SilenceClosesTheOutputAndTheNextSoundOpensItWhole) {
    SoundServer server;
    EXPECT_SOUND_SERVER(server);
    QString fault;
    const QByteArray draw = ReadClip(Asset("draw"), fault);
    ASSERT_FALSE(draw.isEmpty()) << fault.toStdString();
    const struct {
        const char* what;
        std::function<void(DesktopAudio&)> silence, after;
    } cases[] = {
        {"a sound that ended", [](DesktopAudio& audio) { audio.Play("draw", false); }, [](DesktopAudio&) {}},
        {"muted music",
         [](DesktopAudio& audio) {
             audio.SetVolume("bgm", 0);
             audio.Play("bgm", true);
         },
         [](DesktopAudio& audio) { audio.Stop("bgm"); }},
        {"music while the window is minimised",
         [](DesktopAudio& audio) {
             audio.SetVolume("bgm", 1);
             audio.Play("bgm", true);
             audio.SetPaused(true);
         },
         [](DesktopAudio& audio) {
             audio.Stop("bgm");
             audio.SetPaused(false);
         }},
    };
    DesktopAudio audio;
    ASSERT_TRUE(AwaitOutput(server, audio));
    for (const auto& [what, silence, after] : cases) {
        SCOPED_TRACE(what);
        silence(audio);
        const double silent = server.Now();
        const bool closed = SoundServer::Await([&] { return server.Streams() == 0; }, 8000);
        EXPECT_TRUE(closed) << server.Streams() << " streams";
        if (closed) {
            std::cout << what << ": the output closed " << std::lround((server.Now() - silent) * 10) / 10.0
                      << " s after the silence began.\n";
        }
        after(audio);
        SoundServer::Await([&, until = server.Now() + 0.5] { return server.Now() >= until; });
        EXPECT_EQ(server.Streams(), 0);

        const qsizetype from = server.Recording().size() / 2;
        const double asked = server.Now();
        audio.Play("draw", false);
        SoundServer::Await([&, until = asked + 1.5] { return server.Now() >= until; });
        const auto heard = ClipAt(server.Recording(), from, draw);
        ASSERT_TRUE(heard) << "the next sound was not heard";
        const auto [at, lost] = *heard;
        std::cout << "  The next sound was heard " << std::lround((server.PlayedAt(at / double(kRate)) - asked) * 1000)
                  << " ms after it was asked for, its first " << lost << " samples not as they are.\n";
        // The server mixes a new stream into what it has already rendered, and of that its monitor records only
        // what it had not sent yet: a stream of its own client loses up to 10 ms of its start so, this one up to 9
        // under a load of 45. The output reads 20 ms at a time, and holds 80.
        EXPECT_LE(lost, kRate * 20 / 1000) << "the start of the sound was lost";
    }
}

}  // namespace
