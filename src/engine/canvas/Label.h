#pragma once

#include <string>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/TextLayout.h"

namespace Engine {

/// How letters are painted. Lengths are fractions of the font size, so one style serves every size.
struct TextStyle {
    float weight = 0;   ///< Thickens the strokes, on either side.
    float outline = 0;  ///< With the weight and the shadow's softness, at most `Font::REACH`.
    Color outlineColor{0, 0, 0, 1};
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, -0.06f};
    float shadowSoftness = 0.04f;
};

/// Text in a rect, sharp at any size; under a world-space canvas, text in the world.
/// It understands `<color=#RRGGBB>`, `<size=40>` and `<size=75%>`, and their closing tags.
class Label final : public Graphic, public ILayoutContent {
public:
    static void Describe(TypeBuilder<Label>& type);

    Label() : Graphic(false) {}

    const std::string& Text() const { return _text; }
    /// UTF-8. It is laid out only when it is next drawn or measured.
    void SetText(std::string_view text);

    float FontSize() const { return _format.size; }
    void SetFontSize(float size);

    const TextStyle& Style() const { return _style; }

    /// The letters in its rect, measured from the rect's bottom left.
    const TextLayout& LaidOut() const;
    Vec2 PreferredSize() const override { return LaidOut().PreferredSize(); }

private:
    template <auto Member>
    static void DescribeFormat(TypeBuilder<Label>& type, std::string_view name);
    template <auto Member>
    static void DescribeStyle(TypeBuilder<Label>& type, std::string_view name);

    std::string _text;
    Ref<Font> _font;  ///< None stands for the game's own.
    TextFormat _format;
    TextStyle _style;
    mutable TextLayout _layout;
    mutable Vec2 _laidOutSize;
    mutable bool _isStale = true;
};

}  // namespace Engine
