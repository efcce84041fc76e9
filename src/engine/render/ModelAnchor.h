#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

/// As it wakes, puts its object where a named node of a model is at rest. The model is that of the nearest
/// `MeshRenderer` above it.
class ModelAnchor final : public Component {
public:
    static void Describe(TypeBuilder<ModelAnchor>& type);

private:
    void Awake() override;

    std::string _node;  ///< If empty, the name of its object.
};

}  // namespace Engine
