#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace Engine {

/// The bytes of a PNG file. Throws `std::invalid_argument` if the picture is empty or its pixels do not fit its size.
std::string EncodePng(const Bitmap& picture);

}  // namespace Engine
