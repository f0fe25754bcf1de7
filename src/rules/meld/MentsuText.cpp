/*
 * Turns tiles into a called meld by way of the finders, and groups into text for records of tiles
 * or for reading.
 */
#include "rules/meld/MentsuText.h"

#include <ostream>
#include <stdexcept>

#include "rules/tile/HaiText.h"

namespace rules {

IMentsu Meld(NakiType type, HaiSpan tiles) {
    const MentsuList found = type == NakiType::Chi   ? Shuntsu::Find(tiles)
                             : type == NakiType::Pon ? Kotsu::Find(tiles)
                                                     : Kantsu::Find(tiles);
    // The group has to use up all the tiles: 1234m as a chi finds 123m, and 3 is not 4, so it
    // throws. Types that are no call reach the quad search above and are rejected here.
    if (!IsCall(type) || found.empty() || found.front().HaiList().size() != tiles.size()) {
        throw std::invalid_argument("no " + std::string(ToString(type)) + ": \"" + ToString(tiles) + '"');
    }
    IMentsu meld = found.front();
    // The finders answer with concealed groups, so the type and openness are set afterwards. Only
    // a closed kan stays closed.
    meld.SetNakiType(type);
    meld.SetIsOpen(type != NakiType::AnKan);
    return meld;
}

std::string ToString(MentsuSpan groups) {
    std::string text;
    for (const IMentsu& group : groups) {
        if (!text.empty()) text += ' ';
        text += ToString(group.HaiList());
    }
    return text;
}

std::ostream& operator<<(std::ostream& stream, const IMentsu& group) {
    return stream << ToString(group.HaiList());
}

std::string PrintNames(HaiSpan haiList) {
    std::string text;
    for (IHai hai : haiList) text.append(ToString(hai.HaiName())).append(" ");
    return text;
}

std::string PrintNames(MentsuSpan groups) {
    std::string text;
    for (const IMentsu& group : groups) text.append(PrintNames(group.HaiList())).append("\n");
    return text;
}

}  // namespace rules
