/*
 * Shows a player's event figures beside fixed captions. The heading comes from the ranking row
 * through SetPlayer, the figures from a server record through SetInfo. A daily record also reveals
 * the tabs and supplies the player for the week page.
 */
#include "online/ranking/UserProfileDialog.h"

#include "online/text/NumberText.h"

namespace online {
namespace {

constexpr auto kNoFigure = " - ";

// The float parameter keeps the division from being a whole-number one: 3 of 8 becomes 37.5 before
// formatting. A zero total gives the dash instead of a division by zero.
QString Rate(float count, int whole) {
    return whole == 0 ? kNoFigure : FixedText(count / whole * 100, 3) + "%";
}

}  // namespace

const QStringList UserProfileDialog::ProfileContentStrings = {"プレイ回数", "連対率", "トップ率", "和了率",
                                                              "放銃率",     "立直率", "総合得点"};

UserProfileDialog::UserProfileDialog() {
    for (const QString& caption : ProfileContentStrings) nodeList->Add()->name->SetText(caption);
    tabs->OnChoose([this](int tab) { TabChenge(tab); });
}

QStringList UserProfileDialog::GetProfileFormatString(int /*kyoku*/, int totalKyoku, int totalTop, int totalSecond,
                                                      int totalbattleCount, int totalHora, int totalHoju,
                                                      int totalReach, int tensu) {
    // The order must match ProfileContentStrings, since ShowFigures pairs them by index. The two
    // placing rates are divided by totalKyoku, the three after them by totalbattleCount.
    return {QString::number(totalKyoku),
            Rate(float(totalTop) + totalSecond, totalKyoku),
            Rate(totalTop, totalKyoku),
            Rate(totalHora, totalbattleCount),
            Rate(totalHoju, totalbattleCount),
            Rate(totalReach, totalbattleCount),
            tensu == 0 ? kNoFigure : QString("%1点").arg(tensu)};
}

void UserProfileDialog::SetPlayer(const RankingRow& row, bool isUser) {
    name->SetText(row.GetName());
    point->SetText(row.GetPoint());
    nameChengeButtun->SetActive(isUser);
}

template <class Record>
void UserProfileDialog::ShowFigures(const Record& record) {
    const QStringList figures = GetProfileFormatString(
        record.kyoku, record.total_kyoku, record.total_top, record.total_second, record.total_battle_count,
        record.total_hora, record.total_hoju, record.total_reach, record.total_tensu);
    // The constructor added one node per caption, so a caption without a figure here would read
    // past the end of the list.
    for (int index = 0; index < nodeList->Count(); ++index) nodeList->At(index)->value->SetText(figures[index]);
}

void UserProfileDialog::SetInfo(const client::UserGetsureiKaiJson::TblUserGetsureiKaiDto& record) {
    ShowFigures(record);
}

void UserProfileDialog::SetInfo(const client::TblUserDailyDto& record) {
    ShowFigures(record);
    // Needed before TabChenge, which passes it to the week page.
    dailyPlayer_ = {record.user_id, record.iOS};
    tabs->SetActive(true);
    // The tab chosen for the last player is kept, so the week page may have to be filled anew for
    // this one.
    TabChenge(tabs->Value());
}

void UserProfileDialog::TabChenge(int tab) {
    tabs->SetValue(tab);
    dailyWeekRankDialog->SetActive(tab != 0);
    if (tab != 0) dailyWeekRankDialog->Open(dailyPlayer_);
}

}  // namespace online
