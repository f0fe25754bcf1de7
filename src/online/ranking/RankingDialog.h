#pragma once

#include "online/ranking/NameChangeDialog.h"
#include "online/ranking/RankingRow.h"
#include "online/ranking/UserProfileDialog.h"

namespace online {

/// What the two events' rankings have in common: the list, the user's own row, profiles and the change of name.
class RankingDialog : public scene::Dialog {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(online::InfiniteScroll, rankingScrollCreated)  ///< One list, or none.
    SCENE_HIDDEN(scene::Object, nonRankingData)
    SCENE_HIDDEN(online::RankingRow, userInfo)
    SCENE_CHILD(scene::Button, nameChengeButton, "名前を変更")
    SCENE_CHILD(online::NameChangeDialog, nameChange)
    SCENE_HIDDEN(online::UserProfileDialog, userProfileDialog)
    SCENE_HIDDEN(scene::Dialog, rankingLoadFailureDialog)
    SCENE_HIDDEN(scene::Dialog, profileLoadFailureDialog)
    SCENE_HIDDEN(scene::Object, loadingObje)

public:
    static constexpr double kRowHeight = 48;
    /// Enough for the tallest view and the rows just outside it.
    static constexpr int kRowCount = 20;

    void OpenProfile(const RankingRow& row);
    void RankingScrollDelete();
    /// The back key; true when it was for this dialog.
    bool Back();

protected:
    using Entries = std::vector<RankingRow::Entry>;

    RankingDialog();

    /// Asks for a profile. The answer is to go to `ShowProfile`, with true once the dialog has been filled
    /// and with false after a failure.
    virtual void UserProfileCall(PlayerId player) = 0;
    void ShowProfile(bool filled);

    /// Replaces the list, and offers to choose a name while there is none and the flag, which it clears, is set.
    void ShowRanking(Entries entries, const RankingRow::Entry& own, bool& nameRecommendFlag);
    void ShowLoadFailure();

private:
    class RankingScroll;

    std::unique_ptr<ScrollRow> MakeRow();
    void OnRenamed();
};

}  // namespace online
