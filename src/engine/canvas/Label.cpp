/*
 * Describes a label's fields and keeps its text layout as a cache. Setters for the text and its
 * format only raise a stale flag; the next request for the layout, be it for drawing or for the
 * preferred size, rebuilds it if the flag is up or the rect has another size.
 */
#include "engine/canvas/Label.h"

namespace Engine {

template <auto Member>
void Label::DescribeFormat(TypeBuilder<Label>& type, std::string_view name) {
    using Value = std::remove_cvref_t<decltype(TextFormat().*Member)>;
    // The setter exchanges the value and compares the old with the new, so only a real change
    // costs a layout. The flag is or-ed, as an unchanged field must not clear what an earlier one
    // raised.
    type.Field(
        name, [](const Label& label) { return label._format.*Member; },
        [](Label& label, Value value) { label._isStale |= std::exchange(label._format.*Member, value) != value; });
}

template <auto Member>
void Label::DescribeStyle(TypeBuilder<Label>& type, std::string_view name) {
    using Value = std::remove_cvref_t<decltype(TextStyle().*Member)>;
    // Style values take no part in building the layout, so the flag stays as it is.
    type.Field(
        name, [](const Label& label) { return label._style.*Member; },
        [](Label& label, Value value) { label._style.*Member = value; });
}

void Label::Describe(TypeBuilder<Label>& type) {
    type.Extends<Graphic>().Field("text", &Label::Text, &Label::SetText).Field("font", &Label::_font);
    DescribeFormat<&TextFormat::size>(type, "size");
    DescribeFormat<&TextFormat::align>(type, "align");
    DescribeFormat<&TextFormat::wrap>(type, "wrap");
    DescribeFormat<&TextFormat::shrink>(type, "shrink");
    DescribeFormat<&TextFormat::lineHeight>(type, "lineHeight");
    DescribeFormat<&TextFormat::letterSpacing>(type, "letterSpacing");
    DescribeStyle<&TextStyle::weight>(type, "weight");
    DescribeStyle<&TextStyle::outline>(type, "outline");
    DescribeStyle<&TextStyle::outlineColor>(type, "outlineColor");
    DescribeStyle<&TextStyle::shadowColor>(type, "shadowColor");
    DescribeStyle<&TextStyle::shadowOffset>(type, "shadowOffset");
    DescribeStyle<&TextStyle::shadowSoftness>(type, "shadowSoftness");
}

void Label::SetText(std::string_view text) {
    if (_text == text) return;
    _text = text;
    _isStale = true;
}

void Label::SetFontSize(float size) { _isStale |= std::exchange(_format.size, size) != size; }

const TextLayout& Label::LaidOut() const {
    const Vec2 size = GetRectTransform().GetRect().size;
    // The size counts because wrapping, shrinking and alignment all depend on the box.
    if (_isStale || size != _laidOutSize) {
        _layout.Build(_text, _font ? _font : Font::Default(), _format, size);
        _laidOutSize = size;
        _isStale = false;
    }
    return _layout;
}

}  // namespace Engine
