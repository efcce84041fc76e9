#pragma once

#include "engine/render/Model.h"

namespace Engine {

/// Reads binary glTF 2.0: indexed triangles with vertex colours, one skin, and clips with linear keys. glTF is
/// right-handed, so x is negated. A material leaves its base colour, gloss and glow on the vertices.
/// Throws if the file is damaged or needs more than that.
std::unique_ptr<Model> ReadModel(std::string_view bytes);

}  // namespace Engine
