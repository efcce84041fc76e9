#include "devtools/samples/Spawner.h"

#include "engine/scene/Instantiate.h"

namespace Samples {

void Spawner::Describe(TypeBuilder<Spawner>& type) {
    type.Field("template", &Spawner::_template)
        .Field("count", &Spawner::_count)
        .Field("spawnRoot", &Spawner::_spawnRoot);
}

void Spawner::Start() {
    for (int i = 0; i < _count; ++i) Engine::InstantiateObject(*_template, {_spawnRoot});
}

}  // namespace Samples
