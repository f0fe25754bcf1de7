// The text form of a hand record and of its actions.

#include <QStringList>
#include <algorithm>

#include "round/record/ReproductionKyokuData.h"

namespace game {
namespace {

constexpr QChar kFieldSeparator = u'_';
constexpr QChar kListSeparator = u'^';
constexpr QChar kActionSeparator = u',';
constexpr QChar kTileSeparator = u'#';

// Positions in the split text. The six header numbers take 0 to 5 and are read by index, the four
// lists take 6 to 9, and kFieldCount is therefore 10. GetStringFormat must write the fields in
// this same order.
enum Field { kPoints = 6, kSettings, kWall, kActions, kFieldCount };

// The codes share one range without overlapping. A bad header number answers 3 to 8, by its
// position; the lists answer 9 to 11; a bad action answers 12 plus its own code of 1 to 4, thus 13
// to 16. Another header field would push the later codes up, and kImpossibleRecord must stay above
// them.
enum ParseCode { kParsed, kEmpty, kWrongPartCount, kFirstBadPart, kBadPoints = 9, kBadSettings, kBadWall, kBadAction };

// Spaces around the number are accepted. Text that is empty, not a number or too large for an int
// gives nothing.
std::optional<int> ParseInt(QStringView text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

QString Join(std::span<const int> values, QChar separator) {
    QStringList texts;
    for (const int value : values) texts << QString::number(value);
    return texts.join(separator);
}

}  // namespace

QString ReproductionAction::GetStringFormat() const {
    return QString::number(playerIndex) + kActionSeparator + QString::number(static_cast<int>(actionType)) +
           kActionSeparator + Join(haiOriginalIDList, kTileSeparator);
}

int ReproductionAction::SetStringFormat(QStringView text) {
    if (text.isEmpty()) return kEmpty;
    const auto parts = text.split(kActionSeparator);
    if (parts.size() != 3) return kWrongPartCount;
    const auto seat = ParseInt(parts[0]);
    if (!seat) return kFirstBadPart;
    const auto type = ParseInt(parts[1]);
    if (!type) return kFirstBadPart + 1;

    *this = {*seat, static_cast<ReproductionActionType>(*type)};
    // The assignment above also emptied the tile list, so parsing into a used action leaves no old
    // tiles behind. An empty third part splits into one empty piece, which is skipped, so "0,6,"
    // is a Reach without tiles.
    for (const QStringView piece : parts[2].split(kTileSeparator)) {
        if (const auto id = ParseInt(piece)) haiOriginalIDList.push_back(*id);
    }
    return kParsed;
}

QString ReproductionKyokuData::ArrayToStringFormat(std::span<const int> values) {
    return Join(values, kListSeparator);
}

// One bad piece rejects the whole list. Empty text splits into a single empty piece and so gives
// nothing, not an empty list.
std::optional<std::vector<int>> ReproductionKyokuData::StringToArrayFormat(QStringView text) {
    std::vector<int> values;
    for (const QStringView piece : text.split(kListSeparator)) {
        const auto value = ParseInt(piece);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

QString ReproductionKyokuData::GetStringFormat() const {
    const std::array header = {static_cast<int>(ba), kyoku, honba, kyotakuPoint, startUserBa, extraLastBa};
    QStringList actions;
    for (const auto& action : recordReproductionList) actions << action.GetStringFormat();
    return QStringList{Join(header, kFieldSeparator), ArrayToStringFormat(playerPoint),
                       ArrayToStringFormat(settingValues), ArrayToStringFormat(startYamaHaiOriginalIDList),
                       actions.join(kListSeparator)}
        .join(kFieldSeparator);
}

int ReproductionKyokuData::SetStringFormat(QStringView text) {
    if (text.isEmpty()) return kEmpty;
    const auto fields = text.split(kFieldSeparator);
    if (fields.size() != kFieldCount) return kWrongPartCount;

    // The wind is an enum, so it is read through an int and cast once the header is complete. Its
    // range is not tested here; that is left to FindFault.
    int wind = 0;
    const std::array header = {&wind, &kyoku, &honba, &kyotakuPoint, &startUserBa, &extraLastBa};
    for (int i = 0; i < std::ssize(header); ++i) {
        const auto value = ParseInt(fields[i]);
        if (!value) return kFirstBadPart + i;
        *header[i] = *value;
    }
    ba = static_cast<rules::Fan>(wind);

    const auto points = StringToArrayFormat(fields[kPoints]);
    // The count must match, because the copy below writes into an array of fixed size. The lengths
    // of the settings and the wall are not tested here: Rules copes with the first and FindFault
    // judges the second.
    if (!points || points->size() != playerPoint.size()) return kBadPoints;
    std::ranges::copy(*points, playerPoint.begin());

    const auto settings = StringToArrayFormat(fields[kSettings]);
    if (!settings) return kBadSettings;
    settingValues = *settings;

    const auto wall = StringToArrayFormat(fields[kWall]);
    if (!wall) return kBadWall;
    startYamaHaiOriginalIDList = *wall;

    recordReproductionList.clear();
    for (const QStringView piece : fields[kActions].split(kListSeparator)) {
        // The action is added first and then parsed in place, so a failing one stays at the end of
        // the list. An empty last field still yields one empty piece and answers 13, so a text
        // needs at least one action to parse.
        if (const int code = recordReproductionList.emplace_back().SetStringFormat(piece)) return kBadAction + code;
    }
    // A freshly parsed record is followed from its first action. The other members outside the
    // text, userName and paifuPicUpDto, keep their values.
    recordReproductionIndex = 0;
    return kParsed;
}

}  // namespace game
