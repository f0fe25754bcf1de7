#pragma once

#include "online/ranking/RankingDialog.h"
#include "online/tournament/RankingSuccssiveDialog.h"

namespace online {

/// The rankings of the current tournament and of earlier ones. It needs a current event.
class RankingManager : public online::RankingDialog {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Label, titleText)
    SCENE_CHILD(scene::Dropdown, tabs)
    SCENE_CHILD(scene::Dropdown, matterButtons, QStringList{"平均順位", "総合得点"})
    SCENE_HIDDEN(online::RankingSuccssiveDialog, rankingSuccssiveDialog)
    /// Stands for the previous ranking while the current tournament is the first, and counts down to its end.
    SCENE_HIDDEN(scene::Label, isNowButtonFilter)
    SCENE_HIDDEN(scene::Object, userRankingNotEnough)

public:
    /// `normal` lists those who have played the least number of games that counts.
    enum class RankingTabType { all, normal, lastTime, successive };
    enum class RankingMatters { rank, tensu };

    RankingManager();

    void Open();
    void TabChenge(RankingTabType tab);
    /// Switches between all players of the current event and the qualified ones: the first two tabs.
    void ChengeRankingMode();
    void MatterChange(RankingMatters matters);
    RankingMatters GetRankingMatters() const { return RankingMatters{matterButtons->Value()}; }
    void OpenRankingFromSuccssive(int eventId);

    void GetGetsureiKaiRanking(int eventId, bool all, RankingMatters matters);
    void OpenRanking(const std::optional<client::GetsureiKaiRankingJson>& reply);

protected:
    void Update() override;
    void UserProfileCall(PlayerId player) override;

private:
    RankingTabType OtherMode() const { return isAll_ ? RankingTabType::normal : RankingTabType::all; }
    void Load(int eventId);

    bool isAll_ = true;
    bool isNowEventLoad_ = true;
};

}  // namespace online
