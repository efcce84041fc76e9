/*
 * Keeps lists of enemies by id, collectables by resource, delivery nests and bodies to bite, and
 * answers searches over them. Things enter through the register and add calls, which ignore null
 * and duplicates, and leave through the matching remove calls. Some searches measure the distance
 * to the registered leader, while others return the first match in list order. Whether an enemy's
 * area is unlocked is asked anew in each search, so a level-up needs no update of the lists.
 */
#include "gameplay/world/LocationService.h"

#include <limits>

#include "engine/navigation/NavMesh.h"
#include "frame/common/StringExtension.h"
#include "frame/common/VectorExtensions.h"
#include "gameplay/enemies/IEnemy.h"
#include "gameplay/world/Collectable.h"

namespace Services::Core::Gameplay {

using Abstraction::IEnemy;
using Managements::Gameplay::Collectable;

namespace {

template <class T>
void AddOnce(std::vector<T>& list, const T& entry) {
    // Appends at the end, so a list keeps the order of registration, on which the first-match
    // searches depend.
    if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
}

/// How near a nest the way there must end, in metres: the nest's mound is no ground to walk on.
constexpr float NEST_REACH = 2.5f;

bool IsFree(const Collectable& item) { return !item.IsPickedUp() && !item.IsSelected(); }

/// Keeps, of the things that it is shown, the one nearest to the leader; of equals, the first.
template <class T>
class Nearest {
public:
    explicit Nearest(Ref<Transform> leader) : _leader(leader) {}

    // Reads the leader's position for each candidate, so a leader must be registered before
    // anything is considered.
    void Consider(T& candidate) {
        const float sqrDistance = Math::SqrLength(candidate.Position() - _leader->Position());
        if (sqrDistance >= _sqrDistance) return;
        _sqrDistance = sqrDistance;
        _best = &candidate;
    }

    T* Best() const { return _best; }

private:
    Ref<Transform> _leader;
    T* _best = nullptr;
    float _sqrDistance = std::numeric_limits<float>::infinity();
};

}  // namespace

Ref<IEnemy> LocationService::GetNearestEnemyById(const std::string& enemyID) const {
    const auto kind = _enemies.find(enemyID);
    if (kind == _enemies.end()) return nullptr;

    Nearest<IEnemy> nearest(_playerTransform);
    // Walks from the newest entry back. As Nearest keeps the first of equals, the enemy registered
    // last wins a tie.
    for (auto enemy = kind->second.rbegin(); enemy != kind->second.rend(); ++enemy) {
        if (IsWithinReach(*enemy)) nearest.Consider(**enemy);
    }
    return nearest.Best();
}

Ref<Transform> LocationService::GetNearestResource(EResource resourceType) const {
    const auto stock = std::ranges::find(_collectables, resourceType, &Stock::resource);
    if (stock == _collectables.end()) return nullptr;

    Nearest<Transform> nearest(_playerTransform);
    // Newest first here too, so of two free items at the same distance the later one is returned.
    for (auto item = stock->items.rbegin(); item != stock->items.rend(); ++item) {
        if (*item && IsFree(**item)) nearest.Consider((*item)->GetTransform());
    }
    return nearest.Best();
}

void LocationService::RegisterEnemy(const std::string& enemyId, Ref<IEnemy> enemy) {
    // An id of nothing but white space is refused, but any other id is stored unchanged, so "ant"
    // and " ant" are two kinds.
    if (!enemy || Common::Extensions::StringExtension::RemoveWhiteSpaces(enemyId).empty()) return;

    if (enemy->IsBoss()) AddOnce(_bossIds, enemyId);
    AddOnce(_enemies[enemyId], enemy);
}

void LocationService::RemoveEnemy(const std::string& enemyId, Ref<IEnemy> enemy) {
    const auto kind = _enemies.find(enemyId);
    // The id stays in the map with an empty list, which GetNearestBoss relies on.
    if (enemy && kind != _enemies.end()) std::erase(kind->second, enemy);
}

void LocationService::RegisterCollectable(Ref<Collectable> collectable) {
    if (!collectable) return;

    // The resource type chooses the list both here and on removal, so it must not change while the
    // item is registered.
    const EResource resource = collectable->GetCollectibleData().ResourceType;
    auto stock = std::ranges::find(_collectables, resource, &Stock::resource);
    if (stock == _collectables.end()) stock = _collectables.insert(stock, {resource, {}});
    AddOnce(stock->items, collectable);
}

void LocationService::RemoveCollectable(Ref<Collectable> collectable) {
    if (!collectable) return;

    const auto stock =
        std::ranges::find(_collectables, collectable->GetCollectibleData().ResourceType, &Stock::resource);
    if (stock != _collectables.end()) std::erase(stock->items, collectable);
}

void LocationService::RegisterNest(Ref<Transform> nestTransform) {
    if (nestTransform) _nestTransform = nestTransform;
}

void LocationService::AddDeliveryNest(Ref<Transform> nestTransform) {
    // Clears out entries whose nest no longer exists before the new one is added.
    std::erase(_deliveryNests, nullptr);
    if (nestTransform) AddOnce(_deliveryNests, nestTransform);
}

// Tries the active nests from near to far and returns the first that a path really reaches. The
// working list and the path are members that each call overwrites.
Ref<Transform> LocationService::GetNearestNest() const {
    using Common::Extensions::VectorExtensions::DistanceXZ;
    if (!_playerTransform) return _nestTransform;
    const Vec3 position = _playerTransform->Position();
    std::vector<Transform*>& nests = _nestsByDistance;
    nests.clear();
    for (const Ref<Transform>& nest : _deliveryNests) {
        if (nest && nest->GetSceneObject().ActiveInHierarchy()) nests.push_back(nest.Get());
    }
    std::ranges::sort(nests, {}, [&](const Transform* nest) { return DistanceXZ(nest->Position(), position); });
    // The nearest one as the crow flies may lie behind a gate that is still shut.
    Engine::NavMeshPath& path = _nestPath;
    for (Transform* nest : nests) {
        // A path may be found and yet end short of the nest, so its last corner is checked. If the
        // nearest nest's path stops 6 metres away at a gate, it is passed over; one that ends 1.8
        // metres from the next nest is accepted.
        if (Engine::NavMesh::CalculatePath(position, nest->Position(), Engine::NavMesh::ALL_AREAS, path) &&
            !path.Corners.empty() && DistanceXZ(path.Corners.back(), nest->Position()) < NEST_REACH) {
            return nest;
        }
    }
    return _nestTransform;
}

void LocationService::RegisterPlayer(Ref<Transform> playerTransform) {
    // Null is ignored, so the leader registered before stays in use.
    if (playerTransform) _playerTransform = playerTransform;
}

Ref<IEnemy> LocationService::GetNearestEnemyForBitting(const Vec3& leaderPosition, float distance) const {
    // The first match in the order of AddBiteEnemy wins, even if another body is closer. The
    // distance is plain, not squared, and a body exactly at the limit is left out.
    for (const Ref<IEnemy>& body : _waitForBiteEnemies) {
        if (body && body->IsDead() && !body->IsBitten() && glm::distance(body->Position(), leaderPosition) < distance) {
            return body;
        }
    }
    return nullptr;
}

Ref<Collectable> LocationService::FindCarryItem(const Vec3& position, float sqrDistance,
                                                const Delegate<bool(const Collectable&)>& canTake) const {
    // Goes through one resource after another, in the order in which each was first registered. A
    // reach of 3 is passed as 9, as the distances are compared squared. The canTake check runs
    // while the lists are being walked, so it must not register or remove collectables.
    for (const Stock& stock : _collectables) {
        for (const Ref<Collectable>& item : stock.items) {
            if (!item) {
                Log::Error("could not find collectable");
            } else if (IsFree(*item) && Math::SqrLength(item->GetTransform().Position() - position) < sqrDistance &&
                       (!canTake || canTake(*item))) {
                return item;
            }
        }
    }
    return nullptr;
}

void LocationService::AddBiteEnemy(Ref<IEnemy> enemy) {
    if (enemy) AddOnce(_waitForBiteEnemies, enemy);
}

void LocationService::RemoveBiteEnemy(Ref<IEnemy> enemy) { std::erase(_waitForBiteEnemies, enemy); }

std::optional<Vec3> LocationService::GetNearestBoss() const {
    Nearest<IEnemy> nearest(_playerTransform);
    for (const std::string& id : _bossIds) {
        // The lookup throws for an unknown id, but each boss id gets its list in RegisterEnemy and
        // keeps it when the enemies are removed.
        const std::vector<Ref<IEnemy>>& living = _enemies.at(id);
        if (!living.empty() && IsWithinReach(living.front())) nearest.Consider(*living.front());
    }
    return nearest.Best() != nullptr ? std::optional(nearest.Best()->Position()) : std::nullopt;
}

// A null reference counts as out of reach, so callers may use the enemy once this is true.
bool LocationService::IsWithinReach(const Ref<IEnemy>& enemy) const {
    return enemy && _progressService->IsAreaUnlocked(enemy->Area());
}

}  // namespace Services::Core::Gameplay
