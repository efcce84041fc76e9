/*
 * Looks up sprites, colors and materials in authored lists, by position or by name. Two shared
 * templates do most of the searching: they give a pointer into the list, or log the miss and give
 * null. The Item methods pass that pointer on or turn it into a value or reference.
 */
#include "resources/database/Collections.h"

#include <algorithm>

using Engine::Material;
using Engine::Sprite;

namespace {

template <class T>
const T* ItemAt(const std::vector<T>& items, int index, const Asset& collection, std::string_view kind) {
    // The size is taken as a signed number, so a negative index compares correctly: with 3 items,
    // 0 to 2 pass, while -1 and 3 are logged.
    if (index >= 0 && index < std::ssize(items)) return &items[index];
    Log::Error("Index Out of range in {} {} collection", collection.Name(), kind);
    return nullptr;
}

template <class T>
const T* ItemNamed(const std::vector<T>& items, const std::string& (T::*nameOf)() const, std::string_view name,
                   const Asset& collection, std::string_view kind) {
    // Calls nameOf on each item and compares exactly, case included. Of several items with the
    // same name, the first is found.
    const auto found = std::ranges::find(items, name, nameOf);
    if (found != items.end()) return &*found;
    Log::Error("{0} {1} not in {0} collection", kind, collection.Name());
    return nullptr;
}

}  // namespace

namespace Korvane::ResourceDomain::Data {

void SpriteCollection::Describe(TypeBuilder<SpriteCollection>& type) {
    type.Field("_spriteitems", &SpriteCollection::_spriteitems);
}

Ref<Sprite> SpriteCollection::FindSprite(std::string_view name) const {
    // An empty name finds nothing, even if the list holds a sprite without a name.
    if (name.empty()) return nullptr;
    for (const Ref<Sprite>& sprite : _spriteitems) {
        // Empty slots are skipped before their name is read.
        if (sprite && sprite->Name() == name) return sprite;
    }
    return nullptr;
}

Ref<Sprite> SpriteCollection::Item(int index) const {
    const Ref<Sprite>* sprite = ItemAt(_spriteitems, index, *this, "sprite");
    // Null can also mean an empty slot within range, and then nothing is logged.
    return sprite != nullptr ? *sprite : nullptr;
}

void ColorCollection::Describe(TypeBuilder<ColorCollection>& type) {
    type.Field("_colorItems", &ColorCollection::_colorItems);
}

Color ColorCollection::Item(int index) const {
    const Color* color = ItemAt(_colorItems, index, *this, "color");
    // A miss gives the all-zero color, which a caller cannot tell from an authored color of that
    // value.
    return color != nullptr ? *color : Color{0, 0, 0, 0};
}

}  // namespace Korvane::ResourceDomain::Data

namespace ResourceDomain::Data {

void SpriteData::Describe(TypeBuilder<SpriteData>& type) {
    type.Field("_spriteName", &SpriteData::_spriteName).Field("_iconSprite", &SpriteData::_iconSprite);
}

void SpriteCollectionByName::Describe(TypeBuilder<SpriteCollectionByName>& type) {
    type.Field("_spriteItems", &SpriteCollectionByName::_spriteItems);
}

const SpriteData* SpriteCollectionByName::Item(int index) const { return ItemAt(_spriteItems, index, *this, "sprite"); }

Ref<Sprite> SpriteCollectionByName::Item(std::string_view spriteName) const {
    const SpriteData* item = ItemNamed(_spriteItems, &SpriteData::SpriteName, spriteName, *this, "sprite");
    // Null means either an unknown name, which is logged, or an entry without an icon, which is
    // not.
    return item != nullptr ? item->IconSprite() : nullptr;
}

void MaterialData::Describe(TypeBuilder<MaterialData>& type) {
    type.Field("_materialName", &MaterialData::_materialName).Field("_material", &MaterialData::_material);
}

void MaterialCollectionByName::Describe(TypeBuilder<MaterialCollectionByName>& type) {
    type.Field("_materialItems", &MaterialCollectionByName::_materialItems);
}

const MaterialData* MaterialCollectionByName::Item(int index) const {
    return ItemAt(_materialItems, index, *this, "material");
}

Ref<Material> MaterialCollectionByName::Item(std::string_view materialName) const {
    const MaterialData* item = ItemNamed(_materialItems, &MaterialData::MaterialName, materialName, *this, "material");
    // As with sprites, an entry that has no material gives null without an error line.
    return item != nullptr ? item->Material() : nullptr;
}

}  // namespace ResourceDomain::Data
