/*
 * Appends one run's texts to a file and counts the failures, so that the outcome is reported once,
 * in Finish.
 */
#include "devtools/shapes/OutputFile.h"

#include <QDir>

#include "store/debug/MahjongDebugManager.h"

namespace devtools {
namespace {
constexpr auto kFolder = "/_Oru/";
}

void MakeOutputFolder() {
    QDir().mkpath(platform::ThisDevice().dataPath + kFolder);
}

OutputFile::OutputFile(const QString& name) : path_(kFolder + name) {
    MakeOutputFolder();
}

void OutputFile::Append(const QString& text) {
    // Empty text is not written and cannot fail. The count never goes down, so one failed write is
    // enough for Finish to return false.
    if (!text.isEmpty() && !store::MahjongDebugManager::SaveText(path_, text)) ++failures_;
}

bool OutputFile::Finish(const QString& word) const {
    using store::MahjongDebugManager::DebugLogPrint;
    if (failures_ > 0) {
        const QString message = QString("書き込みに%1回失敗しました\n").arg(failures_) + path_;
        platform::LogError(message);
        DebugLogPrint(message);
        return false;
    }
    platform::Log(word);
    DebugLogPrint("書き出しました\n" + path_);
    return true;
}

}  // namespace devtools
