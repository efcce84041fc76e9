#pragma once

#include <list>
#include <map>

#include "engine/render/Font.h"
#include "engine/render/Gl.h"

namespace Engine {

/// Makes the pixels of sprites and letters when they are first asked for, and keeps them on few textures.
class TextureAtlas {
public:
    /// The top left of a picture is at `uv.min`.
    struct Region {
        const Gl::Texture* texture = nullptr;  ///< Null for a blank, and for a picture that is damaged.
        Rect uv;
        Vec2 texels;
        Rect bounds;  ///< For a letter, as in `GlyphField`.
    };

    /// With `scale` texels for each unit of the sprite's size, or a few more. Regions are valid until `EndFrame`.
    const Region& Find(const Sprite& sprite, float scale);
    const Region& Find(const Font& font, char32_t code);

    /// Frees the textures that have not been drawn from for a while, and all if too many have filled up.
    void EndFrame();

private:
    /// A row of pictures of about one height.
    struct Shelf {
        int top;
        int height;
        int used;
    };

    struct Page {
        Gl::Texture texture;
        bool isShared;
        std::vector<Shelf> shelves;
        int idleFrames = 0;

        std::optional<glm::ivec2> Allocate(glm::ivec2 size);
    };

    struct Entry {
        Ref<const Asset> asset;
        float scale = 0;
        Page* page = nullptr;
        Region region;
    };

    static const Region& Use(const Entry& entry);
    void Store(const Bitmap& bitmap, Entry& entry);
    Page& AddPage(glm::ivec2 size, bool isShared);

    std::list<Page> _pages;
    std::multimap<std::pair<const Asset*, char32_t>, Entry> _entries;
};

}  // namespace Engine
