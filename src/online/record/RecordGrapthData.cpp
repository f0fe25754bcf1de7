/*
 * Keeps the finished games as one saved text, parsed whole for reading and rewritten whole for
 * each added game. Live results enter through the reporter; replayed ones are left out.
 */
#include "online/record/RecordGrapthData.h"

#include <QStringList>

#include "platform/Platform.h"
#include "store/saved/SaveData.h"

namespace online {
namespace {

// Saves at once, so that a finished game does not wait for some later save.
void Store(const QString& text) {
    store::SaveData::RecordGrapthData.Set(text);
    platform::Prefs().Save();
}

}  // namespace

void RecordGrapthData::AddData(const RecordGrapthData& game) {
    // Parts that do not parse are dropped here, and so vanish from the saved text with the next
    // game added.
    std::vector<RecordGrapthData> games = GetAllData();
    games.push_back(game);
    Store(ConvertString(games));
}

std::vector<RecordGrapthData> RecordGrapthData::GetAllData() {
    return ConvertList(store::SaveData::RecordGrapthData());
}

void RecordGrapthData::ResetData() {
    Store({});
}

std::optional<RecordGrapthData> RecordGrapthData::ConvertData(const QString& text) {
    const QStringList parts = text.split(split);
    if (parts.size() != 3) return std::nullopt;
    bool typeOk = false, rankOk = false, pointOk = false;
    // Each part needs its own flag, because toInt gives 0 on failure, which is also a valid
    // battleType. "0^4^-1200" yields type 0, rank 4 and point -1200; "0^x^500" yields nothing.
    const RecordGrapthData game{parts[0].toInt(&typeOk), parts[1].toInt(&rankOk), parts[2].toInt(&pointOk)};
    return typeOk && rankOk && pointOk ? std::optional(game) : std::nullopt;
}

std::vector<RecordGrapthData> RecordGrapthData::ConvertList(const QString& text) {
    std::vector<RecordGrapthData> games;
    // Splitting an empty text would give one empty part; skipping it makes a reset store an empty
    // list rather than a logged failure.
    for (const QString& part : text.split(listSplit, Qt::SkipEmptyParts)) {
        if (const auto game = ConvertData(part)) {
            games.push_back(*game);
        } else {
            platform::Log("sippai");
        }
    }
    return games;
}

QString RecordGrapthData::ConvertString() const {
    return QString::number(battleType) + split + QString::number(rank) + split + QString::number(point);
}

QString RecordGrapthData::ConvertString(const std::vector<RecordGrapthData>& games) {
    QStringList parts;
    for (const RecordGrapthData& game : games) parts << game.ConvertString();
    return parts.join(listSplit);
}

void RecordGrapthReporter::GameFinished(const game::GameResult& result) {
    if (!result.replayed) RecordGrapthData::AddData({result.battleType, result.rank, result.point});
}

}  // namespace online
