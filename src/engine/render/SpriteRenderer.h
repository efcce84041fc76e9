#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Shows a picture in the world, unlit, centred in its object's x-y plane.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }
    Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    /// In units, before the object's scale.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

    void Submit(DrawList& list) const override;

private:
    Bounds CalculateWorldBounds() const override;

    Ref<Sprite> _sprite;  ///< Without one it is a plain rectangle.
    Color _color;
    Vec2 _size{1};
};

}  // namespace Engine
