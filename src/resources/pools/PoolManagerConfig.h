/*
 * Holds the data from which the pools are built: four lists of records, each record pairing a
 * count with what is to be pooled. `Describe` ties the fields to their names in the asset, and the
 * component and behaviour records leave the choice of component to private setters that only it
 * hands out. `PoolSystem` reads three of the lists when loading is done. `PoolData` stands apart
 * and packs three small numbers into one word.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Prelude.h"

namespace Korvane::PoolDomain::Data {

// `PoolCount` is the number of copies that are made in advance, at most `MOST_IN_ADVANCE`.
inline constexpr int MOST_IN_ADVANCE = 10'000;

struct ObjectPoolData {
    static void Describe(TypeBuilder<ObjectPoolData>& type) {
        type.Field("_poolCount", &ObjectPoolData::PoolCount, 0, MOST_IN_ADVANCE)
            .Field("_template", &ObjectPoolData::Template);
    }

    // With 0 nothing is made in advance, and a pool makes its first copy when one is asked for.
    int PoolCount = 0;
    Ref<SceneObject> Template;
};

/// A pool of one component of a template. `"_class"` says which, where the template's root has several.
struct ComponentPoolData {
    static void Describe(TypeBuilder<ComponentPoolData>& type);

    int PoolCount = 0;
    // The type is qualified because the field bears the same name, which inside this struct means
    // the field.
    Ref<Engine::Component> Component;

private:
    void SetTemplate(Ref<SceneObject> root);
    void SetClass(const std::string& name);
};

/// The same for a component that needs services.
struct BehaviourPoolData {
    static void Describe(TypeBuilder<BehaviourPoolData>& type);

    // Has to be spelled out, since the constructor below suppresses the implicit one.
    BehaviourPoolData() = default;
    BehaviourPoolData(int poolCount, Ref<Component> behavior) : PoolCount(poolCount), Behavior(behavior) {}

    int PoolCount = 0;
    Ref<Component> Behavior;

private:
    void SetTemplate(Ref<SceneObject> root);
    void SetClass(const std::string& name);
};

struct ClassPoolData {
    static void Describe(TypeBuilder<ClassPoolData>& type) {
        type.Field("_poolCount", &ClassPoolData::PoolCount, 0, MOST_IN_ADVANCE)
            .Field("_classType", &ClassPoolData::ClassType);
    }

    int PoolCount = 0;
    // Kept as text; nothing here checks that such a class exists.
    std::string ClassType;
};

/// A pool's count (10 bits), type id and subtype id (11 bits each) in one word.
class PoolData {
public:
    static constexpr std::uint32_t POOL_COUNT_FILTER = 1023;
    static constexpr int UNIQUE_ID_SHIFT_COUNT = 10;
    // A shift, not a mask: the 10 bits of the count and the 11 of the type id lie below the
    // subtype id.
    static constexpr int SUBTYPE_ID_SHIFT_FILTER = 21;

    std::uint32_t PoolCount() const { return _word & POOL_COUNT_FILTER; }
    // `>>` binds tighter than `&`, so the word is shifted first and the mask then drops the
    // subtype id.
    std::uint32_t TypeUniqueId() const { return _word >> UNIQUE_ID_SHIFT_COUNT & ID_FILTER; }
    // Needs no mask, as an unsigned shift fills with zeros and leaves just the top 11 bits.
    std::uint32_t SubTypeId() const { return _word >> SUBTYPE_ID_SHIFT_FILTER; }

    void SetPoolCount(std::uint32_t count) { Set(count, POOL_COUNT_FILTER, 0); }
    void SetTypeUniqueId(std::uint32_t id) { Set(id, ID_FILTER, UNIQUE_ID_SHIFT_COUNT); }
    void SetSubTypeId(std::uint32_t id) { Set(id, ID_FILTER, SUBTYPE_ID_SHIFT_FILTER); }

private:
    static constexpr std::uint32_t ID_FILTER = 2047;

    // Clears the field's bits, then puts the masked value in, so the neighbouring fields keep
    // theirs. Count 5, type id 3 and subtype id 2 give 5 + 3 * 1024 + 2 * 2097152 = 4197381. Bits
    // of a value beyond its field are dropped: a count of 1025 is stored as 1.
    void Set(std::uint32_t value, std::uint32_t filter, int shift) {
        _word = (_word & ~(filter << shift)) | (value & filter) << shift;
    }

    std::uint32_t _word = 0;
};

/// Lists the templates that are pooled.
class PoolManagerConfig final : public Asset {
public:
    static constexpr std::string_view ASSET_NAME = "PoolConfig";
    static constexpr std::string_view ASSET_PATH = "Assets/AssetData/Resources/PoolConfig.asset";

    static void Describe(TypeBuilder<PoolManagerConfig>& type);

    // These getters return the lists themselves, so a reference to a record does not survive a
    // later setter call for that list.
    const std::vector<ObjectPoolData>& ObjectPool() const { return _objectPoolData; }
    const std::vector<ComponentPoolData>& ComponentPool() const { return _componentPoolData; }
    const std::vector<BehaviourPoolData>& BehaviorPool() const { return _behaviorPoolData; }
    const std::vector<ClassPoolData>& ClassPool() const { return _classPoolData; }

    void SetSceneObjectPoolData(std::vector<ObjectPoolData> data) { _objectPoolData = std::move(data); }
    void SetComponentsPoolData(std::vector<ComponentPoolData> data) { _componentPoolData = std::move(data); }
    void SetBehaviorPoolData(std::vector<BehaviourPoolData> data) { _behaviorPoolData = std::move(data); }

private:
    std::vector<ObjectPoolData> _objectPoolData;
    std::vector<ComponentPoolData> _componentPoolData;
    std::vector<BehaviourPoolData> _behaviorPoolData;
    // The one list without a setter; it is filled through `Describe`.
    std::vector<ClassPoolData> _classPoolData;
};

}  // namespace Korvane::PoolDomain::Data
