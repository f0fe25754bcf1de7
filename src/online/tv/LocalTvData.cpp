/*
 * Reads the built-in table once, at construction, and turns each line into the row type that a
 * server's reply carries, so that both kinds can share one list.
 */
#include "online/tv/LocalTvData.h"

#include "platform/Files.h"

namespace online {
namespace {

constexpr auto kTablePath = ":/assets/hands/videos.tsv";
/// Every version of the app shows a hand of this one.
constexpr auto kFirstVersion = "1.0.0";

}  // namespace

LocalTvData::LocalTvData() {
    std::vector<client::PaifuPicUpDto> paifuPicUpList;
    const QString table = platform::ReadFile(kTablePath).value_or("");
    for (const QString& line : table.split('\n', Qt::SkipEmptyParts)) {
        // Empty cells are kept, unlike empty lines, because the columns are found by position.
        csvStringArray << line.split('\t');
        paifuPicUpList.push_back(ForPicUpDtoFormat(csvStringArray.back()));
    }
    paifuPicUpJson.paifuPicUpList = client::ToRows(paifuPicUpList);
}

client::PaifuPicUpDto LocalTvData::ForPicUpDtoFormat(const QStringList& row) {
    // `value` gives an empty text past the end, so a short row yields 0 or nothing there.
    return {.id = row.value(kId).toInt(),
            .ver = kFirstVersion,
            .description = row.value(kDescription),
            .han = row.value(kHan).toInt(),
            .data = row.value(kData),
            .filterYaku = row.value(kFilterYaku),
            .userName = {},
            .insertDatetime = row.value(kInsertDatetime)};
}

}  // namespace online
