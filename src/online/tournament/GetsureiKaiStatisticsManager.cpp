/*
 * Fills four labels from one reply, then shows the dialog; places keep decimals, while points are
 * cut to whole numbers.
 */
#include "online/tournament/GetsureiKaiStatisticsManager.h"

#include <cmath>

#include "online/text/NumberText.h"

namespace online {

void GetsureiKaiStatisticsManager::Open(const client::OneKyokuRankJson& json) {
    SetUp(json);
    SetActive(true);
}

void GetsureiKaiStatisticsManager::SetUp(const client::OneKyokuRankJson& json) {
    userRank->SetText(FixedText(json.m_rank, 3) + "位");
    // Cut off before formatting, so 25999.7 reads 25999 and is not rounded up.
    userPoint->SetText(FixedText(std::trunc(json.m_tensu), 0) + "点");
    otherUserRank->SetText(FixedText(json.a_rank, 3) + "位");
    otherUserPoint->SetText(FixedText(std::trunc(json.a_tensu), 0) + "点");
}

}  // namespace online
