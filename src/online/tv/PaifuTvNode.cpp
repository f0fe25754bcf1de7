/*
 * Turns a recorded hand into the texts and the picture of a row. `SetUp` first copies the hand
 * into the row, where the label and the later playback read it, and then fills either the badge or
 * the yaku label, by the manager's tab. The label depends on what earlier rows have taken, so rows
 * must be set up in list order. A click passes the row itself back to the manager.
 */
#include "online/tv/PaifuTvNode.h"

#include <algorithm>

#include "online/tv/PaifuTvManager.h"
#include "platform/Platform.h"
#include "round/Text.h"
#include "store/media/SpriteManager.h"

namespace online {
namespace {

using game::ReproductionKyokuData;
using game::ToText;
using rules::YakuName;

/// A word that contains another comes before it.
constexpr std::pair<const char*, const char*> kBadges[] = {
    {"数え役満", "kazoeyakuman"}, {"ダブル役満", "daburuyakuman"},
    {"役満", "yakuman"},          {"三倍満", "sanbaiman"},
    {"跳満", "haneman"},          {"倍満", "baiman"},
    {"満貫", "mangan"},
};

// From the longest down, as the first that fits is used: 90000 seconds give "1日前", 7200 give
// "2時間前".
constexpr std::pair<int, const char*> kAgeUnits[] = {{24 * 60 * 60, "日前"}, {60 * 60, "時間前"}, {60, "分前"}};

QString RoundText(const ReproductionKyokuData& record) {
    QString text = game::KyokuText(record.ba, record.kyoku);
    if (record.honba > 0) text += game::HonbaText(record.honba);
    // The rank counts from 0, so 1 is added for display.
    return text + QString("　現状%1位").arg(record.GetPaifuUserRank() + 1);
}

QString PointText(const ReproductionKyokuData& record) {
    // A copy is sorted, since the record's own order tells whose points are whose. A leader with
    // 40000 before 30000 is shown a lead of 10000; a player with 25000 behind 40000 is shown a gap
    // of 15000.
    auto ranked = record.playerPoint;
    std::ranges::sort(ranked, std::greater());
    return record.GetPaifuUserRank() == 0
               ? QString("<color=#FF7817FF>%1</color>点リードの局面").arg(ranked[0] - ranked[1])
               : QString("得点差<color=#57BAFFFF>%1</color>点").arg(ranked[0] - record.playerPoint[0]);
}

QString AgeText(const QDateTime& uploaded) {
    if (!uploaded.isValid()) return {};
    const qint64 seconds = uploaded.secsTo(platform::Now());
    for (const auto& [length, unit] : kAgeUnits) {
        if (seconds >= length) return QString::number(seconds / length) + unit;
    }
    return QString::number(seconds) + "秒前";
}

QString Badge(const QString& description) {
    for (const auto& [word, sprite] : kBadges) {
        if (description.contains(word)) return store::SpriteManager::GetText(sprite);
    }
    return {};
}

/// The wind under whose name a yaku goes.
std::optional<rules::Fan> WindOf(YakuName yaku, const ReproductionKyokuData& record) {
    if (yaku == YakuName::Bakaze || yaku == YakuName::Renpu) return record.ba;
    if (yaku == YakuName::Jikaze) return static_cast<rules::Fan>(record.startUserBa);
    return std::nullopt;
}

}  // namespace

PaifuTvNode::PaifuTvNode() {
    button->OnClick([this] { Select(); });
}

bool PaifuTvNode::SetUp(PaifuTvManager& manager, const client::PaifuPicUpDto& dto, ReproductionKyokuData data,
                        bool seen) {
    paifuTvManager = &manager;
    _dto = dto;
    _data = std::move(data);

    kyokuInfo->SetText(RoundText(_data));
    pointInfo->SetText(PointText(_data));
    timeInfo->SetText(AgeText(dto.InsertDatetime()));
    cover->SetActive(seen);

    const bool byYaku = manager.Tab() == PaifuTvManager::TvTabType::yaku;
    yakumanTypeImage->SetSprite(byYaku ? QString() : Badge(dto.description));
    yakuInfo->SetText({});
    yakuYomiInfo->SetText({});
    // The order of the tests matters: `ShowYaku` takes a label from the manager, so it runs only
    // on the yaku tab and for a hand with flags. A hand without flags is shown there unlabelled.
    return !byYaku || dto.filterYaku.isEmpty() || ShowYaku();
}

bool PaifuTvNode::ShowYaku() {
    const std::optional<YakuName> yaku = paifuTvManager->ChooseLabel(_dto.filterYaku);
    // The flag text was there but marked no known yaku, so the row is hidden.
    if (!yaku) return false;
    const std::optional<rules::Fan> wind = WindOf(*yaku, _data);
    yakuInfo->SetText(wind ? ToText(*wind) : ToText(rules::YakuNameExtentions::GetName(*yaku)));
    yakuYomiInfo->SetText(
        ToText(wind ? rules::FanExtentions::GetNameKana(*wind) : rules::YakuNameExtentions::GetNameKana(*yaku)));
    return true;
}

void PaifuTvNode::Select() {
    paifuTvManager->SelectNode(*this);
}

}  // namespace online
