#pragma once

#include <vector>

#include "engine/render/Model.h"

namespace Engine {

/// Three corners for each triangle, moved by `transform`.
std::vector<Vec3> TriangleList(const Mesh& mesh, const Mat4& transform = {});
std::vector<Vec3> TriangleList(const Model& model, const Mat4& transform = {});

}  // namespace Engine
