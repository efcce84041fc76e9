/*
 * Puts the hand-placed items of a list into play, skipping empty entries, and gives each a long
 * lifetime.
 */
#include "gameplay/world/CollectableBatch.h"

namespace Managements::Gameplay {

namespace {

constexpr float PLACED_ITEM_LIFE = 10000;  ///< Seconds.

}  // namespace

void CollectableBatch::Describe(TypeBuilder<CollectableBatch>& type) {
    type.Field("_collectables", &CollectableBatch::_collectables);
}

void CollectableBatch::Initialize(IServiceProvider& services) {
    for (const Ref<Collectable>& item : _collectables) {
        if (!item) continue;
        item->Initialize(services);
        item->Setup();
        // Replaces the default of 30 seconds, so an untouched item starts to shrink only after
        // nearly three hours.
        item->DISAPPEAR_TIME = PLACED_ITEM_LIFE;
    }
}

}  // namespace Managements::Gameplay
