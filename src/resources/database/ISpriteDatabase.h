#pragma once

#include <span>
#include <string_view>

#include "engine/Prelude.h"
#include "engine/render/Sprite.h"

namespace Korvane::ResourceDomain::Abstraction {

class ISpriteCollection {
public:
    virtual ~ISpriteCollection() = default;

    virtual int ItemCount() const = 0;
    virtual std::span<const Ref<Engine::Sprite>> GetSprites() const = 0;
    /// The first of that name, or null.
    virtual Ref<Engine::Sprite> FindSprite(std::string_view name) const = 0;
    /// Null, after an error line, out of range.
    virtual Ref<Engine::Sprite> GetSpriteByIndex(int index) const = 0;
};

/// The authored sprites and sprite collections, by their exact names.
class ISpriteDatabase {
public:
    virtual ~ISpriteDatabase() = default;

    /// A miss writes an error line and gives null. Throws `InvalidCastError` if the key names no sprite collection.
    virtual Ref<Engine::Sprite> GetSpriteFromCollection(std::string_view key, int index) const = 0;
    /// Likewise, with -1 for a miss.
    virtual int SpriteCollectionItemCount(std::string_view key) const = 0;

    /// These two miss silently.
    virtual Ref<Engine::Sprite> GetPersistSprite(std::string_view key) const = 0;
    virtual Ref<ISpriteCollection> FindSpriteCollection(std::string_view key) const = 0;
};

}  // namespace Korvane::ResourceDomain::Abstraction
