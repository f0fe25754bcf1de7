#pragma once

#include "online/tv/PaifuTvNode.h"
#include "rules/yaku/YakuName.h"

namespace online {

/// The replay TV: the hands that the event server has picked, to be watched on the table. In the help it lists the
/// built-in yaku videos, and the server's only when asked for more.
class PaifuTvManager : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool commentaryMode MEMBER commentaryMode CONSTANT)
    SCENE_CHILD(scene::Button, backButton)
    /// By `TvTabType`.
    SCENE_CHILD(scene::Dropdown, tabButtons, QStringList{"高得点", "役別"})
    SCENE_CHILD(scene::Label, tabDesInfo)

    /// The rows made so far, of which those in use are switched on.
    SCENE_LIST(online::PaifuTvNode, nodeList)
    SCENE_HIDDEN(scene::Button, moreTvNode, "もっと見る")
    /// Why there is no row.
    SCENE_HIDDEN(scene::Label, emptyNotice)
    SCENE_CHILD(scene::Label, emptyDetail)

    SCENE_HIDDEN(scene::Object, loadingDialog)
    SCENE_HIDDEN(scene::Dialog, errorDialog)
    SCENE_HIDDEN(scene::Dialog, versionWaringDialog)
    SCENE_CHILD(scene::Button, marketButton, "ストアを開く")
    SCENE_HIDDEN(scene::Dialog, confirmationDialog)
    SCENE_CHILD(online::PaifuCaption, confirmation)
    SCENE_CHILD(scene::Button, decisionButton, "再生する")

public:
    /// The numbers are the server's table indices.
    enum class TvTabType { highPoint, yaku };

    explicit PaifuTvManager(bool commentaryMode = false);

    static int GetPlatformIndex();
    /// The tab last chosen in this run.
    static TvTabType TVTabType();
    /// The tab that this list shows. The help has no other than that of the yaku.
    TvTabType Tab() const { return commentaryMode ? TvTabType::yaku : TVTabType(); }

    void TabChenge(TvTabType tab);
    void TabLayoutUpdate();
    void TvMoreView();

    /// Leaves out what this app cannot play, and whatever comes twice.
    void NodeCreate(const client::PaifuPicUpJson& json);
    void CreateNodeFromTwoJson(const client::PaifuPicUpJson& first, const client::PaifuPicUpJson& second);
    /// The highest of the flagged yaku that no earlier row has as its label, or else the highest.
    std::optional<rules::YakuName> ChooseLabel(QStringView filterYaku);

    void SelectNode(PaifuTvNode& node);
    void OpenConfirmationDialog();
    void DecisionNode();
    bool IsSaw(const client::PaifuPicUpDto& dto) const;
    void SetSaw(const client::PaifuPicUpDto& dto) const;

    /// Closes the uppermost dialog; false when none is open.
    bool CloseDialog();
    void OpenMarket();
    void Title();

    const bool commentaryMode;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void GetPaifuPicUpReceive();
    void Receive(TvTabType tab, bool good);
    void ShowList();
    bool Admits(const client::PaifuPicUpDto& dto);
    QString SawKey(const client::PaifuPicUpDto& dto) const;

    PaifuTvNode* selectNode = nullptr;
    std::vector<rules::YakuName> tvYakuIndex;
};

}  // namespace online
