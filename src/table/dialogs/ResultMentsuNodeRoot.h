#pragma once

#include "rules/meld/Mentsu.h"
#include "scene/widgets/Widgets.h"
#include "tiles/tile/Hai2D.h"

namespace table {

/// A tile shown in a dialog: upright, face up and in the colour it is given.
class ResultMentsuNode : public tiles::Hai2D {
    Q_OBJECT
    QML_ELEMENT

public:
    using Hai2D::Initialize;
    void Initialize(rules::IHai hai, const QString& tint);
};

/// One place in a dialog's row of tiles, with its marks. An added kan keeps two tiles in one place.
class ResultMentsuNodeRoot : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(table::ResultMentsuNode, resultMentsuNode)
    /// The number of marks of each sort.
    SCENE_PROPERTY(int, dora, Dora)
    SCENE_PROPERTY(int, uraDora, UraDora)
    SCENE_PROPERTY(int, akaDora, AkaDora)
    SCENE_HIDDEN(scene::Label, machiCountText)
    /// Kept free at its left.
    SCENE_PROPERTY(int, padding, Padding)
    /// On the first place of a meld: the call that made it, and how many places it takes.
    SCENE_PROPERTY(QString, callName, CallName)
    SCENE_PROPERTY(int, callSize, CallSize)

public:
    /// The counts say how often each of the tiles is a dora and an ura dora.
    void SetUp(rules::HaiSpan haiList, int doraCount = 0, int uraDoraCount = 0,
               const QString& tint = tiles::HaiBase::WhiteColor, int leftPadding = 0, const QString& countText = {});
    rules::HaiList HaiList() const;
};

/// A group's tiles place by place: one each, but the tile added to a pon joins the called one.
std::vector<rules::HaiList> ToColumns(const rules::IMentsu& mentsu);

}  // namespace table
