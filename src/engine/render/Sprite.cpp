/*
 * Loads pictures in two stages. Decode reads just the size and border from the file's text or
 * header and keeps the encoded bytes; Rasterize later decodes those bytes through SDL_image into
 * premultiplied pixels at the wanted scale. A sprite with a source holds no bytes itself: OnLoaded
 * copies the size and border of the original, and Rasterize goes to the original's bytes.
 */
#include "engine/render/Sprite.h"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <sstream>

namespace Engine {

namespace {

constexpr float LARGEST_SIDE = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The numbers in an attribute of the root element; zeros for those that are not there.
Vec4 SvgAttribute(std::string_view svg, std::string_view name) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos) throw std::runtime_error("not an SVG picture");
    // Stops at the tag's end, so that attributes of inner elements are not found.
    const std::string_view root = svg.substr(start, svg.find('>', start) - start);
    // The leading space keeps `width` from matching inside `stroke-width`.
    const std::string opening = fmt::format(" {}=\"", name);
    const std::size_t place = root.find(opening);
    Vec4 numbers;
    if (place != std::string_view::npos) {
        std::istringstream text{std::string(root.substr(place + opening.size()))};
        // Reading ends at the first thing that is not a number: `width="64"` gives 64 and leaves
        // the other three at zero.
        text >> numbers.x >> numbers.y >> numbers.z >> numbers.w;
    }
    return numbers;
}

Vec2 PngSize(std::string_view png) {
    // The width and height lie at bytes 16 and 20 of a PNG, so 24 bytes are enough.
    if (png.size() < 24 || !png.starts_with("\x89PNG")) throw std::runtime_error("not a PNG picture");
    const auto numberAt = [png](std::size_t offset) {
        float number = 0;
        // Big-endian: the bytes 0, 0, 1, 44 make 300. The cast matters where char is signed.
        for (const char byte : png.substr(offset, 4)) number = number * 256 + static_cast<std::uint8_t>(byte);
        return number;
    };
    return {numberAt(16), numberAt(20)};
}

/// Of the surface's top left, up to that size.
Bitmap Premultiplied(const SDL_Surface& rgba, glm::ivec2 size) {
    // A PNG 300 wide asked for at scale 2 gives a size of 600 and is held to 300 here, so it is
    // never enlarged or read past its edge.
    size = glm::min(size, {rgba.w, rgba.h});
    Bitmap bitmap{size.x, size.y, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * 4)};
    std::uint8_t* to = bitmap.pixels.data();
    for (std::ptrdiff_t row = 0; row < size.y; ++row) {
        // Rows are `pitch` bytes apart, which may be more than the width times 4.
        const std::uint8_t* from = static_cast<const std::uint8_t*>(rgba.pixels) + row * rgba.pitch;
        for (int column = 0; column < size.x; ++column, from += 4, to += 4) {
            // Rounded to nearest: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
            for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * from[3] + 127) / 255;
            to[3] = from[3];
        }
    }
    return bitmap;
}

/// Each new pixel is the mean of the area that it covers.
Bitmap Shrunk(const Bitmap& bitmap, glm::ivec2 size) {
    // Old pixels for each new one. From 3 columns to 2 the step is 1.5, so the first new pixel
    // takes all of column 0 and half of column 1.
    const Vec2 step = Vec2(bitmap.width, bitmap.height) / Vec2(size);
    const auto overlap = [](int cell, float from, float to) {
        return std::min(static_cast<float>(cell + 1), to) - std::max(static_cast<float>(cell), from);
    };
    Bitmap shrunk{size.x, size.y};
    shrunk.pixels.reserve(static_cast<std::size_t>(size.x) * size.y * 4);
    for (int index = 0; index < size.x * size.y; ++index) {
        const Vec2 from = Vec2(index % size.x, index / size.x) * step;
        const Vec2 to = from + step;
        // Rounding may carry `to` slightly past the edge, where there are no pixels to read.
        const glm::ivec2 end = glm::min(glm::ivec2(glm::ceil(to)), {bitmap.width, bitmap.height});
        Vec4 sum;
        for (int y = static_cast<int>(from.y); y < end.y; ++y) {
            for (int x = static_cast<int>(from.x); x < end.x; ++x) {
                const std::uint8_t* pixel = &bitmap.pixels[(static_cast<std::size_t>(y) * bitmap.width + x) * 4];
                sum +=
                    Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) * overlap(x, from.x, to.x) * overlap(y, from.y, to.y);
            }
        }
        // Divides by the covered area to get the mean; the half rounds it, and the cap keeps it
        // within a byte.
        const glm::u8vec4 mean(glm::min(sum / (step.x * step.y) + 0.5f, 255.0f));
        shrunk.pixels.insert(shrunk.pixels.end(), {mean.r, mean.g, mean.b, mean.a});
    }
    return shrunk;
}

}  // namespace

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.DecodedFrom({".svg", ".png"}, &Sprite::Decode).Field("source", &Sprite::_source);
}

std::unique_ptr<Sprite> Sprite::Decode(std::string bytes, std::string_view extension) {
    auto sprite = std::make_unique<Sprite>();
    sprite->_isVector = extension == ".svg";
    if (sprite->_isVector) {
        sprite->_size = {SvgAttribute(bytes, "width").x, SvgAttribute(bytes, "height").x};
        sprite->_border = SvgAttribute(bytes, "data-border");
    } else {
        sprite->_size = PngSize(bytes);
    }
    const Vec2 size = sprite->_size;
    // Also refuses an SVG without a width or height, since those read as zero.
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LARGEST_SIDE) {
        throw std::runtime_error(fmt::format("expected a width and a height from 1 to {}", LARGEST_SIDE));
    }
    sprite->_bytes = std::move(bytes);
    return sprite;
}

void Sprite::OnLoaded() {
    if (!_source || _source->Original()._bytes.empty()) throw std::invalid_argument("\"source\" must name a picture");
    // Original() follows a single step, so a name for another name is pointed straight at the
    // picture.
    if (_source->_source) _source = _source->_source;
    _size = _source->_size;
    _border = _source->_border;
}

Bitmap Sprite::Rasterize(float scale) const {
    const std::string& bytes = Original()._bytes;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const glm::ivec2 size(glm::clamp(glm::round(_size * scale), 1.0f, LARGEST_SIDE));
    const Surface decoded(IsVector() ? IMG_LoadSizedSVG_RW(stream, size.x, size.y) : IMG_LoadPNG_RW(stream),
                          &SDL_FreeSurface);
    // The loaders leave the stream open, whether or not they succeed.
    if (stream != nullptr) SDL_RWclose(stream);
    // Fixes the byte order as R, G, B, A, which Premultiplied relies on. A failed decode stays
    // null and ends in the error below.
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       &SDL_FreeSurface);
    if (!rgba) throw ContentError(fmt::format("The picture \"{}\" is damaged: {}", Original().Name(), SDL_GetError()));
    // The SVG reader rounds its size up, which can add an empty row or column.
    if (IsVector() || scale >= 1) return Premultiplied(*rgba, size);
    // Shrinks after premultiplying, so that the colours of transparent pixels do not bleed into
    // the mean.
    return Shrunk(Premultiplied(*rgba, _size), size);
}

}  // namespace Engine
