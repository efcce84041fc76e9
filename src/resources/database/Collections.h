/*
 * Keeps authored lists as assets that callers can only read. The plain lists go by position, while
 * the lists by name hold entries that pair a name with a sprite or a material. Spans and pointers
 * handed out look into the collection's own list, so they must not outlive it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "resources/database/ISpriteDatabase.h"

// In all of these, an index out of range or an unknown name writes an error line and gives an empty result.

namespace Korvane::ResourceDomain::Data {

class SpriteCollection final : public Asset, public Abstraction::ISpriteCollection {
public:
    static void Describe(TypeBuilder<SpriteCollection>& type);

    int ItemCount() const override { return static_cast<int>(_spriteitems.size()); }
    // A view without a copy; it can contain null references where a slot was left empty.
    std::span<const Ref<Engine::Sprite>> GetSprites() const override { return _spriteitems; }
    // Misses silently, unlike the lookups by index.
    Ref<Engine::Sprite> FindSprite(std::string_view name) const override;
    Ref<Engine::Sprite> GetSpriteByIndex(int index) const override { return Item(index); }
    Ref<Engine::Sprite> Item(int index) const;

private:
    std::vector<Ref<Engine::Sprite>> _spriteitems;
};

class ColorCollection final : public Asset {
public:
    static void Describe(TypeBuilder<ColorCollection>& type);

    int ItemCount() const { return static_cast<int>(_colorItems.size()); }
    // Returned by value, so the result does not depend on the collection's lifetime.
    Color Item(int index) const;

private:
    std::vector<Color> _colorItems;
};

}  // namespace Korvane::ResourceDomain::Data

namespace ResourceDomain::Data {

// The name belongs to the entry and is separate from the sprite's own name, which SpriteCollection
// searches by.
class SpriteData {
public:
    static void Describe(TypeBuilder<SpriteData>& type);

    const std::string& SpriteName() const { return _spriteName; }
    Ref<Engine::Sprite> IconSprite() const { return _iconSprite; }

private:
    std::string _spriteName;
    Ref<Engine::Sprite> _iconSprite;
};

class SpriteCollectionByName final : public Asset {
public:
    static void Describe(TypeBuilder<SpriteCollectionByName>& type);

    int ItemCount() const { return static_cast<int>(_spriteItems.size()); }
    // Null on a miss, so check it before use.
    const SpriteData* Item(int index) const;
    Ref<Engine::Sprite> Item(std::string_view spriteName) const;

private:
    std::vector<SpriteData> _spriteItems;
};

class MaterialData {
public:
    static void Describe(TypeBuilder<MaterialData>& type);

    const std::string& MaterialName() const { return _materialName; }
    // Inside this class the plain name Material means this method, so the type has to be written
    // with Engine:: in front.
    Ref<Engine::Material> Material() const { return _material; }

private:
    std::string _materialName;
    Ref<Engine::Material> _material;
};

class MaterialCollectionByName final : public Asset {
public:
    static void Describe(TypeBuilder<MaterialCollectionByName>& type);

    int ItemCount() const { return static_cast<int>(_materialItems.size()); }
    const MaterialData* Item(int index) const;
    Ref<Engine::Material> Item(std::string_view materialName) const;

private:
    std::vector<MaterialData> _materialItems;
};

}  // namespace ResourceDomain::Data
