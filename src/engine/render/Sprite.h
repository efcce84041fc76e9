#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

/// RGBA bytes with premultiplied alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// A picture, from an SVG or PNG file. Loading reads only its size and border; pixels are made when it is drawn.
/// As JSON it is another name for a picture: `{"type": "Sprite", "name": "Meat", "source": "sprites/icons/meat"}`.
class Sprite final : public Asset {
public:
    static void Describe(TypeBuilder<Sprite>& type);
    void OnLoaded() override;

    /// The sprite that holds the picture: this one, unless it is another name for one.
    const Sprite& Original() const { return _source ? *_source : *this; }

    /// Its natural size, in canvas units.
    Vec2 Size() const { return _size; }
    /// The margins that slicing does not stretch: left, bottom, right, top.
    Vec4 Border() const { return _border; }
    /// Whether it is sharp at any scale.
    bool IsVector() const { return Original()._isVector; }

    /// At `scale` times its natural size, though only a vector picture grows.
    /// Throws `ContentError` if it is damaged.
    Bitmap Rasterize(float scale = 1) const;

private:
    static std::unique_ptr<Sprite> Decode(std::string bytes, std::string_view extension);

    Ref<Sprite> _source;
    std::string _bytes;
    Vec2 _size;
    Vec4 _border;
    bool _isVector = false;
};

}  // namespace Engine
