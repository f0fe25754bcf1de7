/*
 * Answers questions about one reading of a hand by going through its single list of groups.
 * Concealed groups and called melds share that list, and their `NakiType` tells them apart. The
 * answers are copies, so changing one leaves the reading as it was.
 */
#include "rules/meld/MentsuComp.h"

#include "rules/meld/MentsuText.h"

namespace rules {
namespace {

/// Whether a member is listed with the hand, ahead of the melds.
bool NakiOrder(const IMentsu& member) {
    return member.NakiType() == NakiType::NakiPass;
}

}  // namespace

MentsuComp MentsuComp::Create(MentsuSpan mentsuList, MentsuSpan mentsuKouhoList, IHai last) {
    MentsuComp comp(mentsuList, last);
    comp.allMentsu_.append(mentsuKouhoList);
    return comp;
}

HandTiles MentsuComp::AllHai() const {
    HandTiles tiles;
    for (const IMentsu& member : allMentsu_) tiles.append(member.HaiList());
    return tiles;
}

std::optional<IMentsu> MentsuComp::Janto() const {
    // Seven pairs have no single pair to name, so they answer with nothing.
    if (ToitsuCount() != 1) return std::nullopt;
    return *std::ranges::find(allMentsu_, MentsuType::Toitsu, &IMentsu::Type);
}

MentsuComp::Members MentsuComp::KotsuKantsu() const {
    Members triplets = KotsuList();
    for (const IMentsu& member : allMentsu_) {
        const auto& tiles = member.HaiList();
        // Drops the fourth tile and keeps whether the quad was open, so a closed kan counts as a
        // concealed triplet.
        if (member.Is<Kantsu>()) triplets.push_back(Kotsu(tiles[0], tiles[1], tiles[2], member.IsOpen()));
    }
    return triplets;
}

std::string MentsuComp::Print() const {
    return PrintNames(allMentsu_);
}

int MentsuComp::SortByMentsuList(const IMentsu& a, const IMentsu& b) {
    const auto rank = [](const IMentsu& member) {
        const bool isMeld = !NakiOrder(member);
        // For kind 5 a concealed triplet ranks -300 + 5 = -295, a pair -195 and a called triplet
        // 10000 - 295 = 9705. The steps hold as long as ids stay below 100.
        return 10000 * isMeld - 100 * static_cast<int>(member.HaiList().size()) + member.IdentifierHai().Id();
    };
    return rank(a) - rank(b);
}

MentsuComp::Members MentsuComp::ListOf(MentsuType type) const {
    Members list;
    for (const IMentsu& member : allMentsu_) {
        if (member.Type() == type) list.push_back(member);
    }
    return list;
}

}  // namespace rules
