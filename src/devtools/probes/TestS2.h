#pragma once

#include <QPolygonF>

#include "scene/Object.h"

namespace devtools {

/// A quad that shows a rectangle of a texture. Its mesh is made anew in every frame, so it follows any change.
class TestS2 : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    /// What the renderer is given: the texture, and the bounds of the mesh's texture coordinates.
    SCENE_PROPERTY(QString, mainTex, MainTex)
    SCENE_PROPERTY(QRectF, uvBounds, UvBounds, 0, 0, 1, 1)

public:
    /// The texture coordinates of the corners, from 0 to 1. The corners themselves are the view's.
    using Mesh = QPolygonF;

    struct Texture {
        QString sprite;
        QSizeF size;
    };

    TestS2(const Texture& picture, QRectF pixels) : texture(picture), rect(pixels) {}

    /// A copy of the quad that shows the part `uv` of the texture.
    Mesh GetStoreMesh(QRectF uv) const {
        Mesh copy = quadMash;
        for (QPointF& at : copy) at = uv.topLeft() + QPointF(at.x() * uv.width(), at.y() * uv.height());
        return copy;
    }

    Mesh quadMash{QRectF(0, 0, 1, 1)};
    Texture texture;
    /// In the texture's pixels.
    QRectF rect;

protected:
    void Update() override {
        const qreal width = texture.size.width();
        const qreal height = texture.size.height();
        const QRectF uv(rect.x() / width, rect.y() / height, rect.width() / width, rect.height() / height);
        SetUvBounds(GetStoreMesh(uv).boundingRect());
        SetMainTex(texture.sprite);
    }
};

}  // namespace devtools
