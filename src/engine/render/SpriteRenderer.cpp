/*
 * Submits one flat picture, spanned by the object's x and y axes and tinted by its own colour
 * times the material's.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"

namespace Engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Extends<Renderer>()
        .Field("sprite", &SpriteRenderer::_sprite)
        .Field("color", &SpriteRenderer::_color)
        .Field("size", &SpriteRenderer::Size, &SpriteRenderer::SetSize);
}

void SpriteRenderer::SetSize(Vec2 size) {
    _size = size;
    // The size is not part of the transform, so its version would not reveal the change.
    InvalidateBounds();
}

void SpriteRenderer::Submit(DrawList& list) const {
    const Mat4& axes = GetTransform().LocalToWorld();
    const Color color = Color::FromVec4(_color.ToVec4() * GetLook().tint.ToVec4());
    // Half extents from the centre: a width of 2 reaches one x axis to either side.
    list.AddPicture(_sprite, axes[3], axes[0] * (_size.x / 2), axes[1] * (_size.y / 2), DrawList::Premultiply(color),
                    SortingOrder());
}

Bounds SpriteRenderer::CalculateWorldBounds() const {
    // A negative size mirrors the picture, but a box needs positive extents.
    return Bounds::Around({}, Vec3(glm::abs(_size) / 2.0f, 0)).Transformed(GetTransform().LocalToWorld());
}

}  // namespace Engine
