#include "engine/render/TextureAtlas.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

namespace Engine {

namespace {

constexpr int LARGEST_SIDE = 2048;
constexpr int MOST_SHARED_PAGES = 3;
constexpr int MOST_IDLE_FRAMES = 300;

/// Bilinear filtering hides this much of a mismatch between texels and pixels.
constexpr float LEAST_DENSITY = 0.97f;
constexpr float MOST_DENSITY = 1.45f;

/// With its outermost texels repeated once, so that filtering never reaches a neighbour.
Bitmap Padded(const Bitmap& bitmap) {
    constexpr std::ptrdiff_t texel = 4;
    const std::ptrdiff_t rowSize = bitmap.width * texel;
    Bitmap padded{bitmap.width + 2, bitmap.height + 2};
    padded.pixels.reserve(texel * padded.width * padded.height);
    for (int y = -1; y <= bitmap.height; ++y) {
        const auto row = bitmap.pixels.begin() + std::clamp(y, 0, bitmap.height - 1) * rowSize;
        padded.pixels.insert(padded.pixels.end(), row, row + texel);
        padded.pixels.insert(padded.pixels.end(), row, row + rowSize);
        padded.pixels.insert(padded.pixels.end(), row + rowSize - texel, row + rowSize);
    }
    return padded;
}

}  // namespace

const TextureAtlas::Region& TextureAtlas::Find(const Sprite& sprite, float scale) {
    const Sprite& original = sprite.Original();
    scale = std::min(scale, original.IsVector() ? LARGEST_SIDE / std::max(sprite.Size().x, sprite.Size().y) : 1);
    const Entry* best = nullptr;
    for (auto [known, end] = _entries.equal_range({&original, 0}); known != end; ++known) {
        const Entry& entry = known->second;
        if (!entry.asset) continue;
        if (entry.page == nullptr) return entry.region;
        const float density = entry.scale / scale;
        if (density >= LEAST_DENSITY && density <= MOST_DENSITY && (!best || entry.scale < best->scale)) best = &entry;
    }
    if (best != nullptr) return Use(*best);

    Entry& entry = _entries.insert({{&original, 0}, {original, scale}})->second;
    Log::Guard([&] { Store(original.Rasterize(scale), entry); });
    return Use(entry);
}

const TextureAtlas::Region& TextureAtlas::Find(const Font& font, char32_t code) {
    for (auto [known, end] = _entries.equal_range({&font, code}); known != end; ++known) {
        if (known->second.asset) return Use(known->second);
    }
    Entry& entry = _entries.insert({{&font, code}, {font}})->second;
    const GlyphField field = font.Rasterize(code);
    if (!field.bitmap.pixels.empty()) Store(field.bitmap, entry);
    entry.region.bounds = field.bounds;
    return Use(entry);
}

void TextureAtlas::EndFrame() {
    const bool isCrowded = std::ranges::count(_pages, true, &Page::isShared) > MOST_SHARED_PAGES;
    std::erase_if(_pages, [&](const Page& page) {
        if (!isCrowded && page.idleFrames < MOST_IDLE_FRAMES) return false;
        std::erase_if(_entries, [&](const auto& entry) { return entry.second.page == &page; });
        return true;
    });
    for (Page& page : _pages) ++page.idleFrames;
}

const TextureAtlas::Region& TextureAtlas::Use(const Entry& entry) {
    if (entry.page != nullptr) entry.page->idleFrames = 0;
    return entry.region;
}

void TextureAtlas::Store(const Bitmap& bitmap, Entry& entry) {
    const glm::ivec2 size(bitmap.width, bitmap.height);
    // All the screens of a small picture fit on half a page.
    const glm::ivec2 pageSize(LARGEST_SIDE, Screen::Height() > 1200 ? LARGEST_SIDE : LARGEST_SIDE / 2);
    glm::ivec2 corner(0);
    if (std::max(size.x, size.y) > pageSize.y / 2 || size.x * size.y > pageSize.x * pageSize.y / 16) {
        entry.page = &AddPage(size, false);
        entry.page->texture.Update(0, 0, size.x, size.y, bitmap.pixels.data());
    } else {
        std::optional<glm::ivec2> place;
        for (auto page = _pages.begin(); !place; ++page) {
            if (page == _pages.end()) {
                AddPage(pageSize, true);
                page = std::prev(_pages.end());
            }
            if (page->isShared) place = page->Allocate(size + 2);
            entry.page = &*page;
        }
        entry.page->texture.Update(place->x, place->y, size.x + 2, size.y + 2, Padded(bitmap).pixels.data());
        corner = *place + 1;
    }
    const Gl::Texture& texture = entry.page->texture;
    const Vec2 whole(texture.Width(), texture.Height());
    entry.region = {&texture, {Vec2(corner) / whole, Vec2(size) / whole}, size};
}

TextureAtlas::Page& TextureAtlas::AddPage(glm::ivec2 size, bool isShared) {
    _pages.push_back({Gl::Texture(size.x, size.y, Gl::Texture::Format::Rgba8, nullptr), isShared});
    return _pages.back();
}

std::optional<glm::ivec2> TextureAtlas::Page::Allocate(glm::ivec2 size) {
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& row) {
        return size.y <= row.height && row.height < size.y * 2 + 16 && row.used + size.x <= texture.Width();
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        const int height = (size.y + 15) / 16 * 16;
        if (top + height > texture.Height()) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {top, height, 0});
    }
    return glm::ivec2(std::exchange(shelf->used, shelf->used + size.x), shelf->top);
}

}  // namespace Engine
