#include <algorithm>
#include <cmath>

#include "platform/Platform.h"
#include "round/ai/HandValue.h"
#include "round/ai/MahjongAI.h"
#include "rules/score/Hora.h"
#include "rules/shanten/ShantenUtil.h"
#include "rules/shanten/SpecialForms.h"
#include "rules/table/TableUtil.h"
#include "rules/tile/HaiUtility.h"

namespace game::MahjongAI {
namespace {

using rules::IHai;

constexpr int kDrawsPerFrame = 60;

/// What a number that cannot be drawn adds to a discard's value, and what a draw that completes the hand without
/// winning takes from it. The numbers run from -1 to 50, so 18 of them are no kind and every discard starts with 234,
/// which the thresholds for riichi and calls allow for.
constexpr float kBlankDraw = 13;
constexpr int kFirstNumber = -1;
constexpr int kLastNumber = rules::kIdCount;

HoraTargetMode ChooseTarget(const rules::HandShape& shape, rules::MentsuSpan furoList, bool menzen) {
    if (!menzen) return HoraTargetMode::mentsu4;
    if (const int pairs = rules::Chitoitsu::GetShanten(shape); pairs <= 1) {
        const bool isNearer = pairs < rules::ShantenUtil::GetBestShanten(shape, furoList, true);
        return isNearer ? HoraTargetMode::chitoitsu : HoraTargetMode::mentsu4;
    }
    return rules::Kokushimuso::GetShanten(shape) <= 1 ? HoraTargetMode::kokushimuso : HoraTargetMode::mentsu4;
}

/// A hand from which one tile at a time is set aside, to see what each draw would then be worth.
class LookAhead {
public:
    LookAhead(const rules::TableView& table, int seat, int nowShanten, rules::HaiSpan tehai, bool menzen)
        : agari_{table, seat, rules::AgariType::Tsumo, menzen, true},
          nowShanten_(nowShanten),
          unseen_(rules::CreateIDCount(rules::MahjongUtil::GetUnOpenhaiList(table, seat))),
          tehai_(tehai),
          shape_(tehai),
          features_(table, seat),
          targetMode_(ChooseTarget(shape_, agari_.Player().furoList, menzen)) {
        features_.Add(tehai);
        features_.Add(agari_.Player().furoList);
    }

    HoraTargetMode TargetMode() const { return targetMode_; }
    /// The mean points of the wins drawn since the last `SetAside`.
    float HoraRate() const {
        return horaCount_ == 0 ? 0 : static_cast<float>(horaSum_) / static_cast<float>(horaCount_);
    }

    void SetAside(std::size_t position) {
        kept_ = tehai_;
        kept_.erase(kept_.begin() + position);
        shape_.Remove(tehai_[position].Id());
        features_.Remove(tehai_[position]);
        horaCount_ = horaSum_ = 0;
    }

    void PutBack(std::size_t position) {
        shape_.Add(tehai_[position].Id());
        features_.Add(tehai_[position]);
    }

    bool CanDraw(int id) const {
        return id >= 0 && id < rules::kIdCount && unseen_[id] > 0 && shape_.Count(id) < rules::kCopyCount;
    }

    /// The worth of a kind, for all its unseen copies.
    float Draw(int id) {
        const IHai drawn = rules::MahjongUtil::HaiTypeArray[id];
        shape_.Add(id);
        const int shanten = Shanten();
        shape_.Remove(id);
        if (shanten == rules::kShantenComplete) return Win(drawn);
        const float gain = 0.01f * FeatureValue(drawn, shanten) + static_cast<float>(nowShanten_ - shanten);
        return gain * static_cast<float>(unseen_[id]);
    }

private:
    int Shanten() const {
        if (targetMode_ == HoraTargetMode::kokushimuso) return rules::Kokushimuso::GetShanten(shape_);
        if (targetMode_ == HoraTargetMode::chitoitsu) return rules::Chitoitsu::GetShanten(shape_);
        return rules::ShantenUtil::GetBestShanten(shape_, agari_.Player().furoList, false);
    }

    /// `GetFeatureValue` of the hand's readings, without listing them. The special forms have none, nor has a hand
    /// without any group.
    float FeatureValue(IHai drawn, int shanten) {
        if (targetMode_ != HoraTargetMode::mentsu4 || shanten == rules::kShantenWorst) return 0;
        features_.Add(drawn);
        const float value = features_.Value();
        features_.Remove(drawn);
        return value;
    }

    /// The points times the other unseen copies. The waits of a scored reading name the winning kind and no other;
    /// thirteen orphans won on a single tile has none.
    float Win(IHai drawn) {
        std::string refusal;
        const std::optional<rules::TensuInfo> score = rules::MahjongUtil::IsHora(kept_, drawn, agari_, refusal);
        if (!score) return -kBlankDraw;
        ++horaCount_;
        horaSum_ += score->point;
        const bool hasWait = std::ranges::any_of(score->machiInfo, [](const auto& waits) { return !waits.empty(); });
        return hasWait ? static_cast<float>(score->point * (unseen_[drawn.Id()] - 1)) : 0;
    }

    const rules::Agari agari_;
    const int nowShanten_;
    const rules::IdCount unseen_;
    const rules::HandTiles tehai_;
    rules::HandTiles kept_;
    rules::HandShape shape_;
    Features features_;
    const HoraTargetMode targetMode_;
    int horaCount_ = 0;
    int horaSum_ = 0;
};

}  // namespace

scene::Routine DahaiThink(rules::TableView table, int seat, int nowShanten, std::optional<IHai> last, bool menzen,
                          std::function<void(DahaiThinkResults)> finish) {
    rules::HandTiles tehai(table.seats.at(seat).teHai);
    if (last) tehai.push_back(*last);
    LookAhead lookAhead(table, seat, nowShanten, tehai, menzen);

    DahaiThinkResults results;
    std::array<float, rules::kIdCount> valueOfKind{};
    int draws = 0;
    for (std::size_t position = 0; position < tehai.size(); ++position) {
        const IHai hai = tehai[position];
        if (hai.IsFixed()) continue;
        float& value = valueOfKind[hai.Id()];
        lookAhead.SetAside(position);
        if (value == 0) {
            value -= GetHaiPoint(hai, table, seat);
            for (int id = kFirstNumber; id <= kLastNumber; ++id) {
                const bool canDraw = lookAhead.CanDraw(id);
                value += canDraw ? lookAhead.Draw(id) : kBlankDraw;
                if (canDraw && ++draws % kDrawsPerFrame == 0) co_await scene::NextFrame();
            }
        }
        lookAhead.PutBack(position);
        results.push_back({hai, value, lookAhead.HoraRate(), lookAhead.TargetMode()});
    }
    if (finish) finish(std::move(results));
}

std::optional<DahaiThinkResult> DahaiThinkResult::GetBest(std::span<const DahaiThinkResult> list) {
    if (list.empty()) return std::nullopt;
    const float most = std::ranges::max(list, {}, &DahaiThinkResult::point).point;
    DahaiThinkResults best(list.begin(), list.end());
    std::erase_if(best, [most](const DahaiThinkResult& result) { return result.point < most; });
    return best[platform::Rng().Range(0, static_cast<int>(best.size()))];
}

int DahaiThinkResult::Sort(const DahaiThinkResult& a, const DahaiThinkResult& b) {
    const float keyA = std::trunc(a.point * 1000);
    const float keyB = std::trunc(b.point * 1000);
    return (keyA < keyB) - (keyA > keyB);
}

}  // namespace game::MahjongAI
