/*
 * Keeps the enabled colliders in one list per layer, and finds them first by their bounds and then
 * by the exact gaps between their pieces. ForEachWithin does the first part for the queries and
 * the trigger search alike, refreshing a layer's bounds just before it scans them. Each step
 * collects the contacts into a sorted list and compares it with the one before to tell who has
 * left and who has entered. The scratch lists are shared, so a visitor must not start a query that
 * refills a list still in use.
 */
#include "engine/physics/World.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

namespace Engine::Physics {

namespace {

constexpr std::size_t SCRATCH_CAPACITY = 128;  ///< Enough that ordinary play never grows the lists.

/// The parts of one body neither block nor notice each other.
bool AreOneBody(const Collider& a, const Collider& b) {
    return a.GetTransform().IsChildOf(b.GetTransform()) || b.GetTransform().IsChildOf(a.GetTransform());
}

}  // namespace

int OverlapSphere(const Vec3& center, float radius, std::span<Ref<Collider>> results, LayerMask layers) {
    return World::Get().OverlapSphere(center, radius, results, layers);
}

World::World() {
    _contacts.reserve(SCRATCH_CAPACITY);
    _previousContacts.reserve(SCRATCH_CAPACITY);
    _pieces.reserve(SCRATCH_CAPACITY);
    _otherPieces.reserve(SCRATCH_CAPACITY);
    Application::Current().Schedule(Phase::Physics, {this, &World::Step});
}

void World::Add(Collider& collider) {
    // The entry's version stays 0, which no transform has, so the next Refresh takes its bounds.
    File({.collider = &collider,
          .transform = &collider.GetTransform(),
          .serial = ++_lastSerial,
          .isController = Cast<CharacterController>(&collider) != nullptr});
}

void World::Remove(const Collider& collider) {
    // All the groups are searched, because the object's layer may have changed since the collider
    // was filed. The group's bounds may stay too large until the next refresh, which costs no more
    // than a needless scan.
    for (Group& group : _groups) {
        std::erase_if(group.entries, [&](const Entry& entry) { return entry.collider == &collider; });
    }
}

void World::Reshape(const Collider& collider) {
    for (Group& group : _groups) {
        const auto entry = std::ranges::find(group.entries, &collider, &Entry::collider);
        if (entry == group.entries.end()) continue;
        // A new shape does not change the transform, so both marks are cleared by hand; otherwise
        // Refresh would return early or keep the old bounds.
        entry->version = 0;
        group.upToDateAt.reset();
    }
}

World::Group& World::GroupOf(const Collider& collider) {
    // The index is the position of the layer's bit: 32 gives group 5.
    return _groups[std::countr_zero(collider.GetSceneObject().GetLayer().Bit())];
}

void World::File(const Entry& entry) {
    Group& group = GroupOf(*entry.collider);
    group.entries.push_back(entry);
    group.upToDateAt.reset();
    _usedLayers |= entry.collider->GetSceneObject().GetLayer().Bit();
    // Leaves room for a hit on everything in this group, so a query on this layer alone does not
    // allocate.
    _hits.reserve(group.entries.capacity());
}

void World::Refresh(Group& group) {
    const std::uint64_t now = Transform::ChangeCount();
    // If no transform has changed since the last refresh, the whole group is skipped. Otherwise
    // the versions show which entries need new bounds.
    if (std::exchange(group.upToDateAt, now) == now) return;

    group.bounds = {};
    for (Entry& entry : group.entries) {
        const std::uint32_t version = entry.transform->Version();
        if (std::exchange(entry.version, version) != version) entry.bounds = entry.collider->Hull().GetBounds();
        group.bounds.Include(entry.bounds);
    }
}

template <class Visit>
void World::ForEachWithin(const Bounds& region, LayerMask layers, Visit visit) {
    // Clearing the lowest set bit steps through the layers: 10, binary 1010, visits group 1,
    // becomes 8, visits group 3 and ends at 0.
    for (std::uint32_t bits = layers.Bits & _usedLayers; bits != 0; bits &= bits - 1) {
        Group& group = _groups[std::countr_zero(bits)];
        Refresh(group);
        if (!group.bounds.Overlaps(region)) continue;
        for (const Entry& entry : group.entries) {
            if (entry.bounds.Overlaps(region)) visit(entry);
        }
    }
}

std::span<const Convex> World::PiecesOf(const Collider& collider, const Bounds& region) {
    _pieces.clear();
    collider.CollectPieces(region, _pieces);
    return _pieces;
}

int World::OverlapSphere(const Vec3& center, float radius, std::span<Ref<Collider>> results, LayerMask layers) {
    const Convex point = Convex::Sphere(center, 0);
    const Bounds region = Bounds::Around(center, Vec3(radius));
    _hits.clear();
    ForEachWithin(region, layers, [&](const Entry& entry) {
        // Stays infinite if the collider has no piece near the region, as when the sphere is
        // within a mesh's box but far from its triangles.
        float distance = std::numeric_limits<float>::infinity();
        for (const Convex& piece : PiecesOf(*entry.collider, region)) {
            distance = std::min(distance, GapBetween(point, piece).distance);
        }
        if (distance <= radius) _hits.push_back({&entry, distance});
    });

    const auto rank = [](const Hit& hit) {
        // False sorts before true, so controllers lead. With room for two, a wall at 0.1, a crate
        // at 0.5 and a controller at 2 give the controller and then the wall.
        return std::tuple(!hit.entry->isController, hit.distance, hit.entry->serial);
    };
    const int count = static_cast<int>(std::min(_hits.size(), results.size()));
    // Brings the best `count` hits to the front, so that just those need sorting.
    std::ranges::nth_element(_hits, _hits.begin() + count, {}, rank);
    std::ranges::sort(_hits.begin(), _hits.begin() + count, {}, rank);
    for (int i = 0; i < count; ++i) results[i] = _hits[i].entry->collider;
    return count;
}

void World::CollectObstacles(const Collider& mover, const Bounds& region, LayerMask layers,
                             std::vector<Convex>& pieces) {
    ForEachWithin(region, layers, [&](const Entry& entry) {
        const Collider& collider = *entry.collider;
        if (!collider.IsTrigger() && !AreOneBody(collider, mover)) collider.CollectPieces(region, pieces);
    });
}

void World::Step() {
    // Comes first, since the search below relies on each collider being in the group of its
    // present layer.
    FollowLayerChanges();
    std::swap(_contacts, _previousContacts);
    _contacts.clear();
    for (const Group& group : _groups) {
        for (const Entry& entry : group.entries) FindContactsOf(entry);
    }
    std::ranges::sort(_contacts, {}, &Contact::serials);
    // A pair can be found from both sides, as when a trigger notices the layer of a controller
    // that also finds the trigger. Sorting puts the two copies side by side, and Announce needs
    // the order for its binary search.
    _contacts.erase(std::ranges::unique(_contacts, {}, &Contact::serials).begin(), _contacts.end());

    // Messages go out once the groups have been walked, so a handler that enables or disables a
    // collider does not disturb that loop.
    Announce(_previousContacts, _contacts, &Component::OnTriggerExit);
    Announce(_contacts, _previousContacts, &Component::OnTriggerEnter);
}

void World::FollowLayerChanges() {
    // Only a change of some object's layer can move a collider to another group.
    const std::uint64_t changes = SceneObject::LayerChangeCount();
    if (changes == _seenLayerChanges) return;
    _seenLayerChanges = changes;
    for (Group& group : _groups) {
        for (auto entry = group.entries.begin(); entry != group.entries.end();) {
            if (&GroupOf(*entry->collider) == &group) {
                ++entry;
            } else {
                // This appends to a different group's list, so `entry` stays valid. If that group
                // comes later in the loop, the collider is met again and found to be in place.
                File(*entry);
                entry = group.entries.erase(entry);
            }
        }
    }
}

void World::FindContactsOf(const Entry& entry) {
    const Collider& collider = *entry.collider;
    const LayerMask noticed = collider.IsTrigger() ? collider.Notices() : LayerMask();
    // A controller looks for the triggers, and not each trigger for controllers: those are few, and triggers many.
    const LayerMask searched = entry.isController ? LayerMask::All() : noticed;
    // Ends the search for ordinary colliders, and for triggers that notice no layers: controllers
    // find those by themselves.
    if (searched.Bits == 0) return;

    ForEachWithin(collider.Hull().GetBounds(), searched, [&](const Entry& other) {
        const bool isNoticed =
            other.collider->IsTrigger() || noticed.Contains(other.collider->GetSceneObject().GetLayer());
        // The exact test comes last because it is the dearest.
        if (!isNoticed || AreOneBody(collider, *other.collider) || !Touch(collider, *other.collider)) return;
        // Ordering by serial makes both finds of a pair equal: serials 7 and 4 become (4, 7)
        // whichever of them was searching.
        const auto [older, newer] = entry.serial < other.serial ? std::tie(entry, other) : std::tie(other, entry);
        _contacts.push_back({{older.serial, newer.serial}, older.collider, newer.collider});
    });
}

bool World::Touch(const Collider& a, const Collider& b) {
    // These pieces need a list of their own, because PiecesOf refills `_pieces`. Either collider
    // gives just the pieces near the other's bounds.
    _otherPieces.clear();
    b.CollectPieces(a.Hull().GetBounds(), _otherPieces);
    for (const Convex& piece : PiecesOf(a, b.Hull().GetBounds())) {
        for (const Convex& other : _otherPieces) {
            if (GapBetween(piece, other).distance <= 0) return true;
        }
    }
    return false;
}

void World::Announce(std::span<const Contact> contacts, std::span<const Contact> others,
                     void (Component::*message)(Collider&)) {
    const auto tell = [message](Collider* receiver, Collider* other) {
        // Tested again for each message, because the handlers of the first may have destroyed or
        // deactivated the other object. An inactive object is not told, but its partner still is.
        if (receiver == nullptr || other == nullptr || !receiver->GetSceneObject().ActiveInHierarchy()) return;
        receiver->GetSceneObject().Send([&](Component& component) { (component.*message)(*other); });
    };
    for (const Contact& contact : contacts) {
        if (std::ranges::binary_search(others, contact.serials, {}, &Contact::serials)) continue;
        tell(contact.first, contact.second);
        tell(contact.second, contact.first);
    }
}

}  // namespace Engine::Physics
