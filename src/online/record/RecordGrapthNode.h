#pragma once

#include <QPointF>

#include "online/record/RecordGrapthData.h"
#include "scene/widgets/Widgets.h"

namespace online {

/// One game's column: a bar for its points, a dot for its place and a line on to the next game's dot.
/// Heights run from 0 to 1 up the graph, and widths are in columns.
class RecordGrapthNode : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_HIDDEN(scene::Image, image)
    SCENE_CHILD(scene::Label, point)
    SCENE_HIDDEN(scene::Object, ten)
    SCENE_PROPERTY(int, rank, Rank)
    SCENE_PROPERTY(double, tenHeight, TenHeight)
    /// How far the line has grown from the dot.
    SCENE_PROPERTY(QPointF, line, Line)

public:
    /// The points of a full bar and of an empty one.
    static constexpr int maxPoint = 70000;
    static constexpr int minPoint = 10000;

    explicit RecordGrapthNode(const RecordGrapthData& data);

    void LineTo(const RecordGrapthNode& next) { linePoint_ = {1, next.TenHeight() - TenHeight()}; }
    scene::Routine Animation();

private:
    int points_;
    QPointF linePoint_;
};

}  // namespace online
