#pragma once

#include "engine/Prelude.h"

namespace Samples {

/// Makes a number of copies of a template as it starts.
class Spawner final : public Component {
public:
    static void Describe(TypeBuilder<Spawner>& type);

private:
    void Start() override;

    Ref<SceneObject> _template;
    int _count = 0;
    Ref<Transform> _spawnRoot;  ///< The copies' parent, under which each keeps the template's local placement.
};

}  // namespace Samples
