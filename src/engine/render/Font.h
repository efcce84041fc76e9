#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Engine {

/// A letter as the distance to its edge, from which it can be drawn sharply at any size, thickened or blurred.
struct GlyphField {
    Bitmap bitmap;  ///< Every channel is a half on the edge, 1 at `Font::REACH` inside and 0 as far outside.
    Rect bounds;    ///< Of the bitmap, in ems from the letter's origin.
};

/// A TrueType font. Lengths are in ems: fractions of the size at which it is set.
class Font final : public Asset {
public:
    static constexpr float REACH = 0.25f;

    static void Describe(TypeBuilder<Font>& type);

    /// Null, after one error line, if the content lacks it or it is damaged.
    static Ref<Font> Default();
    /// Throws the `ContentError` that names its file if `Default` would be null; it then logs nothing more.
    static void RequireDefault();

    float CapHeight() const { return _capHeight; }
    float Advance(char32_t code) const;
    /// Empty for a blank.
    GlyphField Rasterize(char32_t code) const;

private:
    static std::unique_ptr<Font> Decode(std::string bytes, std::string_view extension);

    /// Puts the letter into the face's slot, at the resolution of a field.
    bool Load(char32_t code) const;

    std::string _bytes;
    std::shared_ptr<FT_LibraryRec_> _library;
    std::shared_ptr<FT_FaceRec_> _face;
    float _capHeight = 0;
    mutable std::unordered_map<char32_t, float> _advances;
};

}  // namespace Engine
