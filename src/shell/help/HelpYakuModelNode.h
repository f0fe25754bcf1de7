#pragma once

#include <span>

#include "scene/widgets/Widgets.h"
#include "shell/help/HelpYakuModel.h"
#include "tiles/tile/Hai2D.h"

namespace shell {

/// A tile of an example, which always lies on its back.
class HelpHaiNode : public tiles::Hai2D {
    Q_OBJECT
    QML_ELEMENT

public:
    using Hai2D::Initialize;
    void Initialize(rules::IHai hai, bool reverse, bool ignoreHaiColor) override;
};

/// One column of an example: a tile, or the two called tiles of an added kan.
class HelpHaiNodeRoot : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(shell::HelpHaiNode, helpHaiNode)
    SCENE_PROPERTY(double, offset, Offset)  ///< From the left end of the example, in tile widths.
    SCENE_PROPERTY(bool, winning, Winning)

public:
    void SetUp(std::span<const HelpHaiModel> entries, double offset);
};

/// One yaku in detail. Its example is dealt a column a frame.
class HelpYakuModelNode : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Label, kanjiName)
    SCENE_CHILD(scene::Label, katakanaName)
    SCENE_CHILD(scene::Label, menzenInfo)
    SCENE_CHILD(scene::Label, furoInfo)
    SCENE_CHILD(scene::Label, des)
    SCENE_LIST(shell::HelpHaiNodeRoot, helpHaiNodeRootList)
    /// The width of the finished example, so that its tiles keep their size and place while it is dealt.
    SCENE_PROPERTY(double, widthInTiles, WidthInTiles, 1)
    /// Where a narrow screen starts a second row: at the group nearest the middle, or at the end for none.
    SCENE_PROPERTY(double, foldAt, FoldAt, 1)

public:
    void SetInfo(const HelpYakuModel& model);
    void NodeCreate(const std::vector<HelpHaiModel>& entries);
    bool IsDealt() const { return i >= helpHaiModel.size(); }

protected:
    void Update() override;

private:
    std::span<const HelpHaiModel> ColumnAt(std::size_t index) const;
    bool IsWinningTile(std::size_t index) const;
    void Measure();

    std::vector<HelpHaiModel> helpHaiModel;
    std::size_t i = 0;
    double offset_ = 0;
    double timeM = 0;
};

}  // namespace shell
