#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Font.h"

namespace Engine {

struct TextFormat {
    float size = 40;
    Vec2 align{0.5f};  ///< Like a pivot: (0, 1) is the top left.
    bool wrap = false;
    bool shrink = true;       ///< Until it fits its rect.
    float lineHeight = 1.2f;  ///< This and the spacing are fractions of the size.
    float letterSpacing = 0;
};

/// Rich text, broken into lines and placed in a box.
class TextLayout {
public:
    struct Letter {
        char32_t code = 0;
        float size = 0;
        float advance = 0;
        std::optional<Color> color;  ///< From a tag.
        Vec2 origin;                 ///< On the baseline, from the bottom left of the box.
    };

    /// Without a font there are no letters.
    void Build(std::string_view text, Ref<Font> font, const TextFormat& format, Vec2 box);

    Ref<Font> GetFont() const { return _font; }
    std::span<const Letter> Letters() const { return _letters; }
    /// At full size: the width without wrapping, and the height in this box.
    Vec2 PreferredSize() const { return _preferredSize; }

private:
    struct Line {
        std::span<Letter> letters;
        float width = 0;
        float size = 0;  ///< Of its largest letter.
    };

    void Parse(std::string_view text, const TextFormat& format);
    /// The line that begins with letter `next`, which moves on to the next line's first.
    Line TakeLine(std::size_t& next, float maxWidth, const TextFormat& format);
    Vec2 Measure(float maxWidth, const TextFormat& format);

    Ref<Font> _font;
    std::vector<Letter> _letters;
    Vec2 _preferredSize;
};

}  // namespace Engine
