#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "round/Roles.h"

namespace online {

/// One finished game of the result graph. All are stored as one text, oldest first: "0^2^31200|2^1^45600".
struct RecordGrapthData {
    static constexpr char split = '^';
    static constexpr char listSplit = '|';

    /// 0 East only, 1 East and South, 2 tournament, 3 daily.
    int battleType = 0;
    int rank = 0;
    int point = 0;

    bool operator==(const RecordGrapthData&) const = default;

    static void AddData(const RecordGrapthData& game);
    static std::vector<RecordGrapthData> GetAllData();
    static void ResetData();

    static std::optional<RecordGrapthData> ConvertData(const QString& text);
    /// Skips what does not parse.
    static std::vector<RecordGrapthData> ConvertList(const QString& text);
    QString ConvertString() const;
    static QString ConvertString(const std::vector<RecordGrapthData>& games);
};

/// Puts each game that was played live on the graph.
class RecordGrapthReporter : public game::ResultReporter {
public:
    void GameFinished(const game::GameResult& result) override;
};

}  // namespace online
