/*
 * Prepares tiles for the dialogs' rows. ToColumns splits a group into places, and SetUp fills one
 * place with its tiles, tint, dora marks and optional count text.
 */
#include "table/dialogs/ResultMentsuNodeRoot.h"

#include <algorithm>

namespace table {

void ResultMentsuNode::Initialize(rules::IHai hai, const QString& tint) {
    hai.SetIsNaki(false);
    hai.SetIsSengen(false);
    SetImageFront(true);
    Initialize(hai, false, true);
    SetColor(tint);
}

void ResultMentsuNodeRoot::SetUp(rules::HaiSpan haiList, int doraCount, int uraDoraCount, const QString& tint,
                                 int leftPadding, const QString& countText) {
    const int count = std::ssize(haiList);
    // Nodes are kept when the number of tiles is unchanged, so refilling a place only initializes
    // them again.
    if (resultMentsuNode->Count() != count) {
        resultMentsuNode->Clear();
        for (int i = 0; i < count; ++i) resultMentsuNode->Add();
    }
    for (int i = 0; i < count; ++i) resultMentsuNode->At(i)->Initialize(haiList[i], tint);

    // The count is per tile: two tiles in one place with a `doraCount` of 1 give 2 marks. Red
    // tiles are counted one by one instead.
    SetDora(doraCount * count);
    SetUraDora(uraDoraCount * count);
    SetAkaDora(std::ranges::count_if(haiList, &rules::IHai::IsAka));
    SetPadding(leftPadding);
    machiCountText->SetText(countText);
    machiCountText->SetActive(!countText.isEmpty());
}

rules::HaiList ResultMentsuNodeRoot::HaiList() const {
    return tiles::ToHaiList(resultMentsuNode->All());
}

std::vector<rules::HaiList> ToColumns(const rules::IMentsu& mentsu) {
    std::vector<rules::HaiList> columns;
    for (rules::IHai hai : mentsu.HaiList()) columns.push_back({hai});
    if (mentsu.NakiType() != rules::NakiType::KaKan) return columns;

    // The added tile is marked as called too, so a pon without a mark leaves it a place of its own.
    const auto called = std::ranges::find_if(columns, [](const rules::HaiList& column) { return column[0].IsNaki(); });
    // With marks on tiles 1 and 3 of four, tile 3 joins place 1 and three places remain. If the
    // first mark is on tile 3 itself, all four stay.
    if (called < columns.end() - 1) {
        called->push_back(columns.back()[0]);
        columns.pop_back();
    }
    return columns;
}

}  // namespace table
