/*
 * Turns marked-up text into letters with a size, colour and place in a box. Parsing strips the
 * tags and stores each letter's advance at full size; one line breaker then serves both measuring
 * and placing, so what was measured is what gets placed. Building measures repeatedly to find the
 * shrink scale and an even line width, and applies the scale only when the letters are finally
 * placed.
 */
#include "engine/canvas/TextLayout.h"

#include <array>
#include <charconv>
#include <limits>

#include "engine/core/Utf8.h"

namespace Engine {

namespace {

constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();
constexpr float SLACK = 0.01f;  ///< Keeps text in a box that was sized to it from wrapping or shrinking by rounding.

/// The values of the open tags of one kind. Those nested too deeply replace the innermost.
template <class T>
class TagStack {
public:
    explicit TagStack(T outermost) { _values[0] = outermost; }

    const T& Top() const { return _values[_depth]; }
    // Slot 0 keeps the outermost value, which no closing tag removes. Seven open tags fill the
    // rest, and an eighth overwrites the last slot.
    void Push(T value) { _values[_depth = std::min(_depth + 1, _values.size() - 1)] = value; }
    void Pop() { _depth -= _depth > 0 ? 1 : 0; }

private:
    std::array<T, 8> _values{};
    std::size_t _depth = 0;
};

struct Markup {
    float baseSize;
    // Reads the base size, which must therefore be declared before it.
    TagStack<float> sizes{baseSize};
    TagStack<std::optional<Color>> colors{std::nullopt};

    /// False for what only looks like a tag.
    bool Apply(std::string_view tag) {
        if (tag == "/color") {
            colors.Pop();
        } else if (tag == "/size") {
            sizes.Pop();
        } else if (tag.starts_with("color=") && Color::Parse(tag.substr(6))) {
            colors.Push(Color::Parse(tag.substr(6)));
        } else if (tag.starts_with("size=")) {
            int size = 0;
            // Reading stops at the first character that is no digit, so "75%" gives 75, or 30 at a
            // base size of 40. Without a number the size stays 0 and the tag is refused.
            std::from_chars(tag.data() + 5, tag.data() + tag.size(), size);
            if (size <= 0) return false;
            sizes.Push(static_cast<float>(size) * (tag.ends_with('%') ? baseSize / 100 : 1));
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace

void TextLayout::Build(std::string_view text, Ref<Font> font, const TextFormat& format, Vec2 box) {
    _font = font;
    // Without a font there are no letters, so none of the steps below reaches for it.
    Parse(font ? text : "", format);

    // Lines are broken at full size, in a box that is larger by as much as the text will be shrunk.
    float scale = 1;
    const auto maxWidth = [&] { return format.wrap ? box.x / scale + SLACK : UNBOUNDED; };
    const auto overflows = [&](Vec2 size) { return glm::any(glm::greaterThan(size * scale, box + SLACK)); };
    Vec2 extent = Measure(maxWidth(), format);
    // The width is that of unbroken lines, the height that of lines broken in the present box,
    // both before shrinking.
    _preferredSize = {Measure(UNBOUNDED, format).x, extent.y};
    constexpr float smallestScale = 0.2f;
    while (format.shrink && overflows(extent) && scale > smallestScale) {
        // Unwrapped text keeps its extent, so one step suffices: 400 by 50 in a box of 200 by 100
        // gives 0.5. Wrapped text breaks anew at each scale and has to approach in small steps.
        scale = format.wrap ? scale * 0.96f : std::max(std::min(box.x / extent.x, box.y / extent.y), smallestScale);
        extent = Measure(maxWidth(), format);
    }

    // Wrapped lines are made as even as that many lines allow, so that no word is left alone on the last.
    float breakWidth = maxWidth();
    if (format.wrap && Measure(UNBOUNDED, format).y < extent.y) {
        float tooNarrow = 0;
        constexpr int halvings = 12;
        for (int step = 0; step < halvings; ++step) {
            // The upper bound is only ever a width that keeps the text's height, so the search can
            // stop after any step. Twelve halvings narrow 400 down to about 0.1.
            const float middle = (tooNarrow + breakWidth) / 2;
            (Measure(middle, format).y > extent.y ? tooNarrow : breakWidth) = middle;
        }
    }

    // The upper edge of the text, with y pointing up: a box of 100, an extent of 40 and a middle
    // alignment give 30 + 40 = 70.
    float top = (box.y / scale - extent.y) * format.align.y + extent.y;
    for (std::size_t next = 0; next < _letters.size();) {
        const Line line = TakeLine(next, breakWidth, format);
        // Capitals and digits sit in the middle of their line.
        Vec2 pen((box.x / scale - line.width) * format.align.x, top - line.size * (1 + font->CapHeight()) / 2);
        for (Letter& letter : line.letters) {
            // The pen moves in full-size units, and only what is stored gets scaled.
            letter.origin = pen * scale;
            letter.size *= scale;
            pen.x += letter.advance;
        }
        top -= line.size * format.lineHeight;
    }
}

void TextLayout::Parse(std::string_view text, const TextFormat& format) {
    constexpr std::size_t roomForAnyNumber = 16;
    _letters.clear();
    _letters.reserve(std::max(text.size(), roomForAnyNumber));
    Markup markup{format.size};
    while (!text.empty()) {
        // A "<" that opens no known tag falls through and is laid out like any other character.
        const std::size_t tagEnd = text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos && markup.Apply(text.substr(1, tagEnd - 1))) {
            text.remove_prefix(tagEnd + 1);
            continue;
        }
        const char32_t code = Utf8::TakeCodePoint(text);
        const float size = markup.sizes.Top();
        _letters.push_back({code, size, (_font->Advance(code) + format.letterSpacing) * size, markup.colors.Top()});
    }
}

TextLayout::Line TextLayout::TakeLine(std::size_t& next, float maxWidth, const TextFormat& format) {
    const std::span<Letter> rest = std::span(_letters).subspan(next);
    Line line;
    Line upToLastBlank;
    float pen = 0;
    for (std::size_t count = 0; count < rest.size() && rest[count].code != '\n';) {
        const Letter& letter = rest[count++];
        pen += letter.advance;
        line.letters = rest.first(count);
        line.size = std::max(line.size, letter.size);
        if (letter.code == ' ') {
            // The width is not updated for blanks, so those at a line's end count neither for
            // fitting nor for alignment.
            upToLastBlank = line;
            continue;
        }
        // The spacing after the last letter is no part of the line.
        line.width = pen - format.letterSpacing * letter.size;
        // With no visible letter before a blank there is nowhere to break, so a word that is too
        // long stays whole and sticks out.
        if (line.width > maxWidth && upToLastBlank.width > 0) {
            next += upToLastBlank.letters.size();
            return upToLastBlank;
        }
    }
    // Steps over the line break as well. At the end of the text this passes the last letter, so
    // callers must test with "less than".
    next += line.letters.size() + 1;
    // An empty line still needs a height.
    if (line.letters.empty()) line.size = format.size;
    return line;
}

Vec2 TextLayout::Measure(float maxWidth, const TextFormat& format) {
    Vec2 extent;
    float top = 0;
    for (std::size_t next = 0; next < _letters.size();) {
        const Line line = TakeLine(next, maxWidth, format);
        // The last line adds its bare size, without the line height: two lines of 40 at 1.2 make
        // 48 + 40 = 88.
        extent = {std::max(extent.x, line.width), top + line.size};
        top += line.size * format.lineHeight;
    }
    return extent;
}

}  // namespace Engine
