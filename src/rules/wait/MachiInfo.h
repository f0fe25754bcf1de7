#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/meld/MentsuComp.h"

namespace rules {

enum class MachiType { Tanki, Penchan, Kanchan, Ryanmen, Shanpon, kokushiMusoMachi };

namespace ShantenUtil {
inline constexpr int machiTypeLength = 6;
}

/// One wait. Compare its tiles by kind only.
struct MachiInfo {
    MachiType machiType = MachiType::Tanki;
    FixedList<IHai, 13> hai;
    /// The group that the winning tile completes; none for seven pairs and thirteen orphans.
    std::optional<IMentsu> machiMentsu;

    /// "両面待ち"
    static std::string_view GetName(MachiType type);
    std::string Print() const;
};

/// The waits of one reading, by their shape.
class MachiInfoSet {
public:
    MachiInfoSet() = default;
    explicit MachiInfoSet(std::span<const MachiInfo> waits);

    const std::vector<MachiInfo>& operator[](MachiType type) const { return lists_[static_cast<int>(type)]; }
    bool Has(MachiType type) const { return !(*this)[type].empty(); }
    auto begin() const { return lists_.begin(); }
    auto end() const { return lists_.end(); }

private:
    std::array<std::vector<MachiInfo>, ShantenUtil::machiTypeLength> lists_;
};

namespace ShantenUtil {

/// The waits of the hand once that very tile `last` is set aside, if it is there. A wait comes once for each reading
/// and group that has it.
std::vector<MachiInfo> GetMachiList(HaiSpan haiList, MentsuSpan furoList, std::optional<IHai> last, bool full);

/// Each way to read the winning tile of a complete reading: one for each concealed group that holds its kind.
FixedList<MachiInfo, 7> GetMentsuCompMachiList(const MentsuComp& mentsuComp);

/// The distinct kinds waited on, in the order they first come.
std::vector<int> GetMachiIds(std::span<const MachiInfo> waits);

}  // namespace ShantenUtil

}  // namespace rules
