/*
 * Registers the data, collection and pool configuration types of the resource layer with the
 * engine.
 */
#include "resources/ResourceTypes.h"

#include "resources/database/Collections.h"
#include "resources/database/DataCollection.h"
#include "resources/database/ResourceData.h"
#include "resources/pools/PoolManagerConfig.h"

namespace Korvane::ResourceDomain {

void RegisterResourceTypes() {
    // The leading :: is needed: inside this namespace, a plain ResourceDomain would mean
    // Korvane::ResourceDomain.
    Engine::RegisterTypes<Data::ResourceData, Data::DataCollection, Data::SpriteCollection, Data::ColorCollection,
                          ::ResourceDomain::Data::SpriteCollectionByName,
                          ::ResourceDomain::Data::MaterialCollectionByName, PoolDomain::Data::PoolManagerConfig>();
}

}  // namespace Korvane::ResourceDomain
