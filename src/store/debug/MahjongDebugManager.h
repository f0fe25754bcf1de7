#pragma once

#include <QPointer>
#include <QStringList>
#include <array>

#include "platform/Platform.h"
#include "scene/widgets/Widgets.h"

namespace store {

/// The developer's switches and log. They last for the run, and so carry the panel's state from hand to hand.
/// Seats are indexes of the table's seat list, 0 for the user; tiles are the `Id`s of their kinds.
struct DebugSwitches {
    /// The master switch. The forced draw and the forced discard act without it.
    bool DebugMode = platform::Config().Flag("Developer/enabled");
    /// Posts no hands to the servers.
    bool NotDataSend = false;
    /// Appends each hand's record to `kLocalRecordFile`.
    bool ReproductionLocalSave = false;
    /// Ends the game after the present hand.
    bool FastKyokuEnd = false;
    /// Takes the dora indicators from the tile catalogue.
    bool DoraTest = false;

    /// The forced start hands, and the seats that get theirs at the next deal.
    std::array<std::array<int, 13>, 4> StartTeHaiDebugID{};
    std::array<bool, 4> StartTeHaiDebugActive{};
    /// The forced draw and the forced computer discard; a tile below 0 means off.
    int tsumoTargetDebugID = 0;
    int tsumoDebugID = -1;
    int DaHaiSelectForceTargetID = 0;
    int DaHaiSelectForceDebugID = -1;

    /// The panel's label. Without one, nothing is logged.
    QPointer<scene::Label> debugText;
    QStringList LogList;
    int LogPrintIndex = 0;
    bool startDebugDialogOpen = false;
};

inline DebugSwitches& Debug() {
    return platform::Lasting<DebugSwitches>();
}

namespace MahjongDebugManager {

inline constexpr auto kLocalRecordFile = "/_Oru/reproductionKyokuData_Local.txt";

/// The panel is there to show a line, so that building one is worth while.
bool IsLogging();
/// Adds a line to the panel's log and shows it.
void DebugLogPrint(const QString& text);
/// Appends to the file at the data folder + `path`. The folder is not made, and a failure is logged.
bool SaveText(const QString& path, const QString& text);

}  // namespace MahjongDebugManager

}  // namespace store
