#pragma once

#include "client/reply/EventReplies.h"
#include "round/script/HandScript.h"
#include "rules/yaku/YakuName.h"

/// Entries of the replay TV.
namespace tv {

/// The user wins a mangan from the next seat.
inline game::HandScript Mangan() {
    return {.hands = {"79m111999p111s22z"}, .moves = ". +8m - ron"};
}

inline QString Flags(std::initializer_list<rules::YakuName> yaku) {
    QString flags(50, '0');
    for (const rules::YakuName name : yaku) flags[static_cast<int>(name)] = '1';
    return flags;
}

/// Uploaded `id` minutes before the virtual clock starts.
inline client::PaifuPicUpDto Entry(int id, const game::ReproductionKyokuData& record = Mangan().ToRecord()) {
    const QDateTime uploaded = QDateTime({2025, 4, 10}, {12, 0}).addSecs(-60 * id);
    return {.id = id,
            .ver = "1.0.0",
            .description = "満貫 ",
            .han = 4,
            .data = record.GetStringFormat(),
            .filterYaku = Flags({rules::YakuName::Chanta, rules::YakuName::Sananko}),
            .userName = "たろう",
            .insertDatetime = uploaded.toString(client::PaifuPicUpDto::kTimeFormat)};
}

/// The same, with something changed.
inline client::PaifuPicUpDto Entry(int id, const std::function<void(client::PaifuPicUpDto&)>& change) {
    client::PaifuPicUpDto dto = Entry(id);
    change(dto);
    return dto;
}

inline client::PaifuPicUpJson List(std::vector<std::optional<client::PaifuPicUpDto>> rows) {
    return {{}, std::move(rows)};
}

}  // namespace tv
