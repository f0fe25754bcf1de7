/*
 * Runs the long generators as coroutines started from a row of buttons, which are disabled while
 * the object is busy. The routines write through an OutputFile of their own and give up frames
 * along the way, so the program keeps drawing. KeyVertTest and ShantenCheckC work through the same
 * list of shapes, loaded once by the constructor.
 */
#include "devtools/shapes/ShapeGenerators.h"

#include "devtools/Commands.h"
#include "devtools/shapes/OutputFile.h"
#include "devtools/shapes/ShapeKeys.h"
#include "platform/Files.h"
#include "rules/shanten/DevAnalysis.h"
#include "store/debug/MahjongDebugManager.h"

namespace devtools {
namespace {

constexpr int kNodesPerFrame = 1000;
constexpr int kLinesPerFrame = 25;

/// Whether a line of the list is to be worked on. The rules have no room for more tiles than a seat can hold.
bool IsHand(const QString& line, rules::HaiSpan hand) {
    // An empty line, such as the one split leaves after a final newline, is passed over without a
    // message.
    if (hand.size() <= rules::kMaxHandSize) return !line.isEmpty();
    platform::LogError("Too many tiles for a hand: " + line);
    return false;
}

}  // namespace

// An unreadable resource counts as empty text. Splitting that gives one empty line, which IsHand
// turns down, so no hand is worked on.
ShapeGenerators::ShapeGenerators()
    : combOutPutTextAs(QString::fromUtf8(platform::ReadFile(":/assets/devtools/shapes.txt").value_or(""))) {
    AddCommands(*buttons, {{"4種の組合せ", [this] { Test(); }},
                           {"シャンテン表", [this] { running_ = indexCreater->CreateStart(); }},
                           {"面子分解表", [this] { KeyVertTestCall(); }},
                           {"カットの照合", [this] { ShantenCheck(); }},
                           {"全キー 940MB", [this] { KeyVertCreateAllPaturnTest(); }}});
    stopButton->OnClick([this] { running_.Stop(); });
    connect(this, &ShapeGenerators::busyChanged, this, [this] {
        for (scene::Button* button : buttons->All()) button->SetInteractable(!Busy());
    });
}

void ShapeGenerators::Run(scene::Routine routine) {
    // A request made while a routine is running is dropped, not queued.
    if (!running_.IsRunning()) running_ = StartRoutine(std::move(routine));
    Update();
}

void ShapeGenerators::Test() {
    Run(AllTeHaiCombination());
}

void ShapeGenerators::KeyVertCreateAllPaturnTest(int length) {
    Run(StartCyecle(length));
}

void ShapeGenerators::KeyVertTestCall() {
    Run(KeyVertTest());
}

void ShapeGenerators::ShantenCheck() {
    platform::Log("start");
    Run(ShantenCheckC());
}

scene::Routine ShapeGenerators::AllTeHaiCombination() {
    OutputFile file("CombinationOutPut.txt");
    // Lives in this coroutine's frame, so it outlasts the awaited Calculate that fills it.
    std::vector<Counts> vectors;
    co_await comb->Calculate(4, 0, rules::kCopyCount, vectors);
    QString text;
    for (const Counts& vector : vectors) {
        text += KeyOf(vector) + '\n';
        co_await scene::NextFrame();
    }
    // The list is written in one piece, so a run stopped before this point adds nothing to the
    // file.
    file.Append(text);
    file.Finish();
}

scene::Routine ShapeGenerators::StartCyecle(int length) {
    OutputFile file("KeyVertCreateAllPaturnTest.txt");
    Counts array(length);
    createC = 0;
    co_await Cyecle(array, 0, 0, file);
    // Cyecle writes only at every 1000th node; this adds the keys gathered since then.
    file.Append(std::exchange(unwritten_, {}));
    file.Finish("FINISH");
}

scene::Routine ShapeGenerators::Cyecle(Counts& array, int index, int count, OutputFile& file) {
    if (count > 0) unwritten_ += KeyOf(array) + '\n';
    // Counts nodes, not keys. A node adds at most one key, so the buffer holds no more than 1000
    // between writes.
    if (++createC % kNodesPerFrame == 0) {
        file.Append(std::exchange(unwritten_, {}));
        co_await scene::NextFrame();
    }
    if (count >= CombinationOutPut::kFullHand || index >= std::ssize(array)) co_return;
    for (int copies = 0; copies <= rules::kCopyCount; ++copies) {
        array[index] = copies;
        co_await Cyecle(array, index + 1, count + copies, file);
    }
    // `array` is shared by all levels. Without this reset the parent's next value would be written
    // with this level's last count, 4, still behind it.
    array[index] = 0;
}

scene::Routine ShapeGenerators::KeyVertTest() {
    constexpr int kLinesPerReport = 10000;
    OutputFile file("IndexMentsuCombs.txt");
    const QStringList lines = combOutPutTextAs.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const rules::HaiList hand = HandOfCounts(lines[i]);
        // IsHand comes first, so the rules are not given a hand with too many tiles.
        if (IsHand(lines[i], hand)) file.Append(TehaiKeyVert(hand).front() + '?' + BestReadingsText(hand) + '\n');
        if (i % kLinesPerFrame == 0) co_await scene::NextFrame();
        if (i % kLinesPerReport == 0) platform::Log(QString::number(i));
    }
    if (file.Finish()) store::MahjongDebugManager::DebugLogPrint("result\n");
}

scene::Routine ShapeGenerators::ShantenCheckC() {
    constexpr int kLinesPerReport = 2500;
    OutputFile file("shantenMiddleCheck.txt");
    const QStringList lines = combOutPutTextAs.split('\n');
    file.Append("check Start\n");
    for (int j = 0; j < lines.size(); ++j) {
        // Stands before the `continue` lines below, so a long stretch of lines that write nothing
        // still gives up frames.
        if (j % kLinesPerFrame == 0) co_await scene::NextFrame();
        if (j % kLinesPerReport == 0) platform::Log(QString("state%1").arg(j));
        const rules::HaiList hand = rules::ShantenUtil::IndexToTeHai(lines[j].toStdString());
        if (!IsHand(lines[j], hand)) continue;
        const CutShanten least = CompareCuts(hand);
        // Only differences are written: when both cuts agree on every hand, the run adds just its
        // opening line.
        if (least.full == least.middle) continue;
        file.Append(QString("i=%1 haiI %2 full %3 m %4\n\n").arg(j).arg(lines[j]).arg(least.full).arg(least.middle));
    }
    file.Finish();
}

}  // namespace devtools
