/*
 * Shows a loaded ranking as a scrolling list plus the user's own row, and opens profiles from
 * either. Subclasses supply the requests and hand the answers to ShowRanking, ShowLoadFailure or
 * ShowProfile. A changed name is written into the existing rows at once, and into the others as
 * they are refilled.
 */
#include "online/ranking/RankingDialog.h"

#include "online/list/ItemControllers.h"
#include "store/saved/SaveData.h"

namespace online {

using store::SaveData::UserName;

/// Fills the list's rows from the entries.
class RankingDialog::RankingScroll : public ItemControllerLimited {
public:
    RankingScroll(Entries entries, std::optional<PlayerId> user) : entries_(std::move(entries)), user_(user) {
        max = static_cast<int>(entries_.size());
    }

protected:
    void Fill(int index, ScrollRow& obj) override {
        // The cast holds because the list gets its rows from MakeRow, which makes nothing but
        // RankingRow.
        auto& row = static_cast<RankingRow&>(obj);
        row.SetInfo(entries_[index]);
        // The test of user_ comes first because two empty optionals compare equal: without it, a
        // row lacking a player would be marked as the user's when the user is unknown.
        row.SetIsUser(user_ && row.Player() == user_);
        // The name may have changed since the ranking was loaded.
        if (row.IsUser() && UserName() != nameAtLoad_) row.SetName(UserName());
    }

private:
    const Entries entries_;
    const std::optional<PlayerId> user_;
    const QString nameAtLoad_ = UserName();
};

RankingDialog::RankingDialog() {
    userInfo->SetIsUser(true);
    userInfo->profileButton->OnClick([this] { OpenProfile(*userInfo); });
    nameChengeButton->OnClick([this] { nameChange->Open(); });
    userProfileDialog->nameChengeButtun->OnClick([this] { nameChange->Open(); });
    connect(nameChange, &NameChangeDialog::renamed, this, &RankingDialog::OnRenamed);
}

void RankingDialog::OpenProfile(const RankingRow& row) {
    if (!row.Player() || loadingObje->IsActive()) return;
    // Decided by address, not by player: the user's own line inside the list counts as an ordinary
    // row here, and its profile is asked for by user id instead of kSelf.
    const bool isUser = &row == userInfo;
    userProfileDialog->SetPlayer(row, isUser);
    loadingObje->SetActive(true);
    UserProfileCall({isUser ? PlayerId::kSelf : row.Player()->userId, row.Player()->iOS});
}

void RankingDialog::ShowProfile(bool filled) {
    loadingObje->SetActive(false);
    userProfileDialog->SetActive(filled);
    profileLoadFailureDialog->SetActive(!filled);
}

void RankingDialog::RankingScrollDelete() {
    rankingScrollCreated->Clear();
    nonRankingData->SetActive(false);
    userInfo->SetActive(false);
}

bool RankingDialog::Back() {
    return loadingObje->IsActive() || nameChange->Back() ||
           CloseFirst({profileLoadFailureDialog, rankingLoadFailureDialog, userProfileDialog, this});
}

void RankingDialog::ShowRanking(Entries entries, const RankingRow::Entry& own, bool& nameRecommendFlag) {
    RankingScrollDelete();
    rankingLoadFailureDialog->SetActive(false);
    // Must be read before the entries are moved into the controller below, which leaves the vector
    // without its contents.
    nonRankingData->SetActive(entries.empty());
    rankingScrollCreated->Add([this] { return MakeRow(); }, kRowHeight, kRowCount)
        ->AddController(std::make_unique<RankingScroll>(std::move(entries), own.player));

    userInfo->SetInfo(own);
    userInfo->SetName(UserName());
    userInfo->SetActive(true);
    // The flag is reached only when there is no name, so a user who has one does not use up the
    // offer.
    if (UserName().isEmpty() && std::exchange(nameRecommendFlag, false)) nameChange->Open();
}

void RankingDialog::ShowLoadFailure() {
    RankingScrollDelete();
    rankingLoadFailureDialog->SetActive(true);
}

std::unique_ptr<ScrollRow> RankingDialog::MakeRow() {
    auto row = std::make_unique<RankingRow>();
    // The raw pointer stays valid after the return, as handing over the unique_ptr does not move
    // the row itself.
    row->profileButton->OnClick([this, row = row.get()] { OpenProfile(*row); });
    return row;
}

void RankingDialog::OnRenamed() {
    userInfo->SetName(UserName());
    userProfileDialog->name->SetText(userInfo->GetName());
    for (const InfiniteScroll* list : rankingScrollCreated->All()) {
        for (ScrollRow* obj : list->rows->All()) {
            auto* row = static_cast<RankingRow*>(obj);
            if (row->IsUser()) row->SetName(UserName());
        }
    }
}

}  // namespace online
