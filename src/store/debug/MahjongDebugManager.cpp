/*
 * Keeps the developer's log and shows its newest entry on the panel's label, and appends text to
 * files in the data folder.
 */
#include "store/debug/MahjongDebugManager.h"

#include "platform/Files.h"

namespace store::MahjongDebugManager {

bool IsLogging() {
    // The pointer becomes null once the label is deleted; the second check covers a label that
    // still exists but is already marked as destroyed.
    const scene::Label* label = Debug().debugText;
    return label && !label->IsDestroyed();
}

void DebugLogPrint(const QString& text) {
    if (!IsLogging()) return;
    constexpr int kLongestLine = 2000;
    DebugSwitches& debug = Debug();
    debug.LogList.push_back(text.size() > kLongestLine ? text.left(kLongestLine) + "\n・・・" : text);
    debug.LogPrintIndex = static_cast<int>(debug.LogList.size()) - 1;
    debug.debugText->SetText(debug.LogList.back());
}

bool SaveText(const QString& path, const QString& text) {
    const auto error = platform::AppendToFile(platform::ThisDevice().dataPath + path, text.toUtf8());
    if (error) platform::Log(*error);
    return !error;
}

}  // namespace store::MahjongDebugManager
