#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// The edge from which a partly filled image grows.
enum class FillOrigin { Left, Right, Bottom, Top };

/// A tinted picture; without one, a plain rectangle. A picture with a border is nine-sliced, and as a partly filled
/// bar it keeps both its ends. Any other is stretched, and cut off where the fill ends.
class Image final : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    Image() : Graphic(true) {}

    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }

    /// From 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }

    /// Whether the picture is drawn whole and unstretched, as large as fits in the middle of the rect.
    bool PreserveAspect() const { return _preserveAspect; }
    /// Multiplies the size of a sliced picture's border. One that would not fit shrinks by itself.
    float BorderScale() const { return _borderScale; }

private:
    Ref<Sprite> _sprite;
    float _fillAmount = 1;
    FillOrigin _fillOrigin = FillOrigin::Left;
    bool _preserveAspect = false;
    float _borderScale = 1;
};

}  // namespace Engine
