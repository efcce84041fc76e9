#pragma once

#include "engine/navigation/NavMesh.h"
#include "frame/Prelude.h"

namespace Managements::Gameplay::Enemy {

/// The part of the navigation mesh on which the creatures of that area walk.
inline int NavMeshMaskOf(EArea area) {
    return area == EArea::All ? Engine::NavMesh::ALL_AREAS : Engine::NavMesh::MaskOf(EnumName(area));
}

}  // namespace Managements::Gameplay::Enemy
