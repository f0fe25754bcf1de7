#pragma once

#include "shell/help/HelpYakuModelNode.h"

namespace shell {

/// A row of the list of rules pages or of yaku.
class HelpContentNode : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Button, button)
    /// The page's number, or the yaku's han when closed.
    SCENE_CHILD(scene::Label, badge)
    /// The button's text as the row sets it, in two lines: a yaku's name, and its reading in brackets.
    SCENE_PROPERTY(QString, title, Title)
    SCENE_PROPERTY(QString, reading, Reading)
    SCENE_PROPERTY(bool, grand, Grand)  ///< A yakuman.

public:
    void SetInfo(int entry, const QString& title, const QString& reading, const QString& badgeText);
    void Select() { button->Click(); }

    int index = 0;
};

/// The panel of the help screen that shows either the rules pages or the yaku: a list, and an entry in detail.
class HelpManager : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Label, typeText)
    SCENE_CHILD(scene::Object, scrollObje)
    SCENE_LIST(shell::HelpContentNode, nodeList)
    /// Leads to the other content, whose name it shows.
    SCENE_CHILD(scene::Button, reverseTypeButton)

    SCENE_HIDDEN(scene::Object, innerRoot)
    SCENE_HIDDEN(scene::Object, pageRoot)
    SCENE_CHILD(scene::Label, pageTitle)
    SCENE_HIDDEN(shell::HelpYakuModelNode, helpYakuModelNode)
    SCENE_PROPERTY(int, nowPage, NowPage)
    SCENE_CHILD(scene::Label, page)
    SCENE_CHILD(scene::Button, previousButton)
    SCENE_CHILD(scene::Button, nextButton)
    SCENE_CHILD(scene::Button, closeInnerButton)

public:
    enum class HelpContentType { help, yakuInfo };

    HelpManager();

    /// The panel is showing, and the corner banner keeps out of its way.
    static bool IsOpen();

    void OpenTypeHelp() { Open(HelpContentType::help); }
    void OpenTypeYaku() { Open(HelpContentType::yakuInfo); }
    void ChengeContentType();

    void OpenInner(int index);
    void NodeSelect(const HelpContentNode& node) { OpenInner(node.index); }
    /// Turns `plus` pages, from the last to the first and back.
    void HelpPageChenge(int plus);
    void CloseInnerHelp();

    HelpContentType helpContentType = HelpContentType::help;

Q_SIGNALS:
    void contentTypeChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Open(HelpContentType type);
    bool ShowsYaku() const { return helpContentType == HelpContentType::yakuInfo; }
    int EntryCount() const;
    void LoadHelpYakuModel();
    void NodeCreate();
    void TypeChengeUpdate();
    void PageWrite();

    std::vector<HelpYakuModel> helpYakuModelList;
};

}  // namespace shell
