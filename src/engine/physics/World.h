#pragma once

// Private to this folder.

#include <array>
#include <span>
#include <vector>

#include "engine/core/Application.h"
#include "engine/physics/Collider.h"

namespace Engine::Physics {

/// Knows the enabled colliders, answers queries about them, and sends the trigger events.
///
/// Each layer is a flat list of bounds, which is brought up to date when it is asked for. Nearly all that is on the
/// busy layers moves in every frame, so a tree would cost more to keep than the lists cost to scan.
class World final : public Subsystem {
public:
    static World& Get() { return Application::System<World>(); }

    World();

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Reshape(const Collider& collider);

    int OverlapSphere(const Vec3& center, float radius, std::span<Ref<Collider>> results, LayerMask layers);
    /// Appends the pieces within `region` that are in the way of `mover`.
    void CollectObstacles(const Collider& mover, const Bounds& region, LayerMask layers, std::vector<Convex>& pieces);
    /// Valid until the next query.
    std::span<const Convex> PiecesOf(const Collider& collider, const Bounds& region);

private:
    struct Entry {
        Bounds bounds;
        Collider* collider = nullptr;
        const Transform* transform = nullptr;
        std::uint64_t serial = 0;   ///< Counts up in the order of enabling; it breaks every tie.
        std::uint32_t version = 0;  ///< Of the transform, when `bounds` was taken.
        bool isController = false;
    };

    struct Group {
        std::vector<Entry> entries;
        Bounds bounds;
        std::optional<std::uint64_t> upToDateAt;  ///< A `Transform::ChangeCount`.
    };

    struct Hit {
        const Entry* entry;
        float distance;
    };

    /// Two colliders that touch, the older first.
    struct Contact {
        std::pair<std::uint64_t, std::uint64_t> serials;
        Ref<Collider> first;
        Ref<Collider> second;
    };

    Group& GroupOf(const Collider& collider);
    void File(const Entry& entry);
    static void Refresh(Group& group);
    template <class Visit>
    void ForEachWithin(const Bounds& region, LayerMask layers, Visit visit);

    void Step();
    void FollowLayerChanges();
    void FindContactsOf(const Entry& entry);
    bool Touch(const Collider& a, const Collider& b);
    /// Sends `message` for each of `contacts` that is not among `others`.
    static void Announce(std::span<const Contact> contacts, std::span<const Contact> others,
                         void (Component::*message)(Collider&));

    std::array<Group, 32> _groups;
    std::uint32_t _usedLayers = 0;
    std::uint64_t _seenLayerChanges = 0;  ///< The objects' count when the groups were last brought up to date.
    std::uint64_t _lastSerial = 0;
    std::vector<Contact> _contacts;  ///< Sorted by their serials.
    std::vector<Contact> _previousContacts;

    // Scratch space.
    std::vector<Hit> _hits;
    std::vector<Convex> _pieces;
    std::vector<Convex> _otherPieces;
};

}  // namespace Engine::Physics
