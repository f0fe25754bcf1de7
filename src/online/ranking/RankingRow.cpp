/*
 * Turns an entry into the texts of one line, and remembers its player so that the profile button
 * knows whom to ask for.
 */
#include "online/ranking/RankingRow.h"

#include "online/ranking/NameChangeDialog.h"
#include "online/text/NumberText.h"

namespace online {

void RankingRow::SetInfo(const Entry& entry) {
    player_ = entry.player;
    SetName(entry.name);
    SetPlacing(entry.placing);
    rank->SetText(OrdinalText(entry.placing));
    point->SetText(entry.point);
    // Zero stands for no figure: 0 gives "-", 8 gives "8回".
    kyoku->SetText(entry.kyoku == 0 ? "-" : QString("%1回").arg(entry.kyoku));
}

void RankingRow::SetName(const QString& playerName) {
    // Another player's name must not break the line.
    name->SetText(NameChangeDialog::GetUserNameFormat(playerName).replace('\n', ' '));
}

}  // namespace online
