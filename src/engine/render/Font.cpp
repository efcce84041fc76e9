/*
 * Reads a TrueType font with FreeType and turns its letters into distance fields. `Decode` opens
 * the face, and `Load` puts one letter at a time into the face's only slot, which `Advance` and
 * `Rasterize` must read before the next load. For a field, the rendered coverage tells inside from
 * outside, while `DistanceTracer` measures how far the outline is. The const methods change the
 * slot and the cache of advances, so two threads must not use one font at once.
 */
#include "engine/render/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

constexpr int TEXELS_PER_EM = 48;
// A quarter of 48 gives 12 texels on each side, room for the field to fall off to 0 outside the
// letter.
constexpr int MARGIN = static_cast<int>(Font::REACH * TEXELS_PER_EM);
// FreeType gives outlines and metrics in 64ths of a pixel, so an em is 64 * 48 = 3072 units.
constexpr float UNITS_PER_TEXEL = 64;
constexpr float UNITS_PER_EM = UNITS_PER_TEXEL * TEXELS_PER_EM;

/// Follows an outline, and keeps for each texel the squared distance to the nearest piece of it.
class DistanceTracer {
public:
    /// `corner` is the field's top left, in texels from the letter's origin.
    DistanceTracer(FT_Outline& outline, glm::ivec2 size, Vec2 corner)
        : _size(size), _corner(corner), _squares(static_cast<std::size_t>(size.x) * size.y, MARGIN * MARGIN) {
        using Point = const FT_Vector*;
        // The two fields left out, shift and delta, become 0, so points arrive unscaled. Each step
        // returns 0, since any other value would stop the walk.
        const FT_Outline_Funcs steps{
            [](Point to, void* self) { return static_cast<DistanceTracer*>(self)->MoveTo(to); },
            [](Point to, void* self) { return static_cast<DistanceTracer*>(self)->Follow({to}); },
            [](Point a, Point to, void* self) {
                return static_cast<DistanceTracer*>(self)->Follow({a, to});
            },
            [](Point a, Point b, Point to, void* self) {
                return static_cast<DistanceTracer*>(self)->Follow({a, b, to});
            }};
        FT_Outline_Decompose(&outline, &steps, this);
    }

    // Texels that no piece came near still hold 12 * 12 = 144, so the result never exceeds
    // `MARGIN`.
    float DistanceAt(int x, int y) const { return std::sqrt(_squares[y * _size.x + x]); }

private:
    Vec2 ToTexels(const FT_Vector* point) const {
        const Vec2 texels = Vec2(point->x, point->y) / UNITS_PER_TEXEL;
        // Flips y, as outlines point up and rows run down. The half puts whole coordinates on
        // texel centres: with the corner at (-12, 40), the point (1, 10) becomes (12.5, 29.5).
        return {texels.x - _corner.x - 0.5f, _corner.y - texels.y - 0.5f};
    }

    int MoveTo(const FT_Vector* point) {
        _pen = ToTexels(point);
        return 0;
    }

    /// A Bezier curve from the pen, as a few straight pieces.
    int Follow(std::initializer_list<const FT_Vector*> controls) {
        std::array<Vec2, 4> curve{_pen};
        std::size_t degree = 0;
        for (const FT_Vector* control : controls) curve[++degree] = ToTexels(control);
        // A line needs one piece. A curve gets more with the distance between its ends: 30 texels
        // make 2 + 10 = 12 pieces.
        const int pieces = degree == 1 ? 1 : 2 + static_cast<int>(glm::distance(_pen, curve[degree]) / 3);
        for (int piece = 1; piece <= pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            std::array<Vec2, 4> points = curve;
            // De Casteljau's scheme: each round blends neighbours and leaves one point fewer,
            // until `points[0]` lies on the curve. It works on a copy, because `curve` is needed
            // again for the next piece.
            for (std::size_t count = degree; count > 0; --count) {
                for (std::size_t i = 0; i < count; ++i) points[i] = Math::Lerp(points[i], points[i + 1], t);
            }
            LineTo(points[0]);
        }
        return 0;
    }

    void LineTo(Vec2 to) {
        const Vec2 from = std::exchange(_pen, to);
        const Vec2 along = to - from;
        // Scaled so that a dot product with it gives the position along the piece, 0 at its start
        // and 1 at its end. The lower bound keeps a piece of no length from dividing by zero; it
        // then counts as a point.
        const Vec2 inverse = along / std::max(Math::SqrLength(along), 1e-6f);
        // Texels farther than `MARGIN` from the piece could not fall below their starting value,
        // so only the box around it is visited, clipped to the field.
        const glm::ivec2 low = glm::max(glm::ivec2(glm::min(from, to)) - MARGIN, 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::max(from, to)) + MARGIN + 1, _size);
        for (int y = low.y; y < high.y; ++y) {
            float* row = &_squares[static_cast<std::size_t>(y) * _size.x];
            for (int x = low.x; x < high.x; ++x) {
                const Vec2 offset = Vec2(x, y) - from;
                const Vec2 across = offset - along * Math::Clamp01(glm::dot(offset, inverse));
                row[x] = std::min(row[x], Math::SqrLength(across));
            }
        }
    }

    glm::ivec2 _size;
    Vec2 _corner;
    std::vector<float> _squares;
    Vec2 _pen;
};

struct DefaultFont final : Subsystem {
    DefaultFont() {
        constexpr std::string_view name = "fonts/Quicksand-Bold";
        try {
            font = Resources::Read<Font>(name);
            if (!font) problem = fmt::format("{}.ttf is missing, and every text is set in it", name);
        } catch (const ContentError& error) {
            // Kept rather than passed on, so that `Default` can log it and `RequireDefault` can
            // throw it.
            problem = error.what();
        }
    }

    Ref<Font> font;
    std::string problem;  ///< Why there is no font.
    bool isTold = false;
};

}  // namespace

void Font::Describe(TypeBuilder<Font>& type) { type.DecodedFrom({".ttf"}, &Font::Decode); }

Ref<Font> Font::Default() {
    DefaultFont& found = Application::System<DefaultFont>();
    // `isTold` is only touched when the font is missing, and the exchange lets just the first such
    // call log.
    if (!found.font && !std::exchange(found.isTold, true)) Log::Error("{}", found.problem);
    return found.font;
}

void Font::RequireDefault() {
    DefaultFont& found = Application::System<DefaultFont>();
    if (found.font) return;
    found.isTold = true;
    throw ContentError(found.problem);
}

std::unique_ptr<Font> Font::Decode(std::string bytes, std::string_view) {
    auto font = std::make_unique<Font>();
    // FreeType reads from this memory for as long as the face lives and makes no copy. The bytes
    // must be in their final place before the pointer is taken, and must not change afterwards.
    font->_bytes = std::move(bytes);
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("the font reader does not start");
    // Owned at once, so that a later throw releases it. The face is declared after the library and
    // the bytes, and is thus destroyed before them.
    font->_library.reset(library, &FT_Done_FreeType);

    FT_Face face = nullptr;
    const auto* data = reinterpret_cast<const FT_Byte*>(font->_bytes.data());
    if (FT_New_Memory_Face(library, data, static_cast<FT_Long>(font->_bytes.size()), 0, &face) != 0) {
        throw std::runtime_error("not a TrueType font");
    }
    font->_face.reset(face, &FT_Done_Face);
    if (FT_Set_Pixel_Sizes(face, 0, TEXELS_PER_EM) != 0 || !font->Load('H')) {
        throw std::runtime_error("the font's letters are damaged");
    }
    // Measured on the H that was just loaded: a top edge at 2304 units gives 2304 / 3072 = 0.75
    // em.
    font->_capHeight = static_cast<float>(face->glyph->metrics.horiBearingY) / UNITS_PER_EM;
    return font;
}

bool Font::Load(char32_t code) const {
    // Hinting would bend the outline to fit 48 pixels, though the field is drawn at other sizes.
    // Embedded bitmaps are refused because the tracer needs an outline.
    return _face && FT_Load_Char(_face.get(), code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0;
}

float Font::Advance(char32_t code) const {
    const auto [known, isNew] = _advances.try_emplace(code, 0);
    // A letter that fails to load keeps the 0 just inserted and is not tried again.
    if (isNew && Load(code)) known->second = static_cast<float>(_face->glyph->advance.x) / UNITS_PER_EM;
    return known->second;
}

GlyphField Font::Rasterize(char32_t code) const {
    if (code < ' ' || !Load(code)) return {};
    FT_GlyphSlot slot = _face->glyph;
    if (slot->outline.n_points == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
    const FT_Bitmap& coverage = slot->bitmap;
    const glm::ivec2 inner(coverage.width, coverage.rows);
    // Letters over 192 texels wide or high get no field, which bounds the memory and the tracing
    // time.
    if (std::max(inner.x, inner.y) > 4 * TEXELS_PER_EM) return {};

    const glm::ivec2 size = inner + 2 * MARGIN;
    const Vec2 corner(slot->bitmap_left - MARGIN, slot->bitmap_top + MARGIN);
    const DistanceTracer tracer(slot->outline, size, corner);
    const auto isInside = [&](int x, int y) {
        // The coverage has no margin, so anything beyond it is outside. From 128 of 255 on, a
        // texel counts as inside.
        return x >= 0 && y >= 0 && x < inner.x && y < inner.y && coverage.buffer[y * coverage.pitch + x] >= 128;
    };

    // `corner` is the top left with y upwards, so taking off the height gives the lower left that
    // the bounds start from.
    GlyphField field{{size.x, size.y},
                     {(corner - Vec2(0, size.y)) / float{TEXELS_PER_EM}, Vec2(size) / float{TEXELS_PER_EM}}};
    field.bitmap.pixels.reserve(static_cast<std::size_t>(size.x) * size.y * 4);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float depth = tracer.DistanceAt(x, y) / MARGIN * (isInside(x - MARGIN, y - MARGIN) ? 1.0f : -1.0f);
            // Distance 0 gives 128 after rounding, 6 texels inside gives 127.5 * 1.5 = 191, and 12
            // or more gives 255 inside and 0 outside.
            field.bitmap.pixels.insert(field.bitmap.pixels.end(), 4, std::lround(127.5f * (1 + depth)));
        }
    }
    return field;
}

}  // namespace Engine
