#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Gl.h"

/// The programs that draw meshes. Light is worked out on sRGB values, as a painter mixes it, and comes to about 1 on
/// level ground, so that the world shows the colours that it was painted in.
namespace Engine::MeshShaders {

/// The width of the texture that holds the bodies. Each takes `LOOK_TEXELS`, for its tint, its hit colour and blend,
/// its outline colour and thickness, and the colour in which it shows through; and then three rows of a matrix for
/// each joint.
inline constexpr int BODY_TEXTURE_WIDTH = 512;
inline constexpr int LOOK_TEXELS = 4;

/// Vertices in world space, lit one by one: what covers most of the screen costs least for each pixel.
Gl::Program MattProps();
/// The same, lit pixel by pixel, with highlights.
Gl::Program GlossyProps();
/// Instanced and skinned, lit pixel by pixel.
Gl::Program Bodies();
/// Bodies swollen by their outline's thickness, in its colour.
Gl::Program Outlines();
/// Bodies in one see-through colour, without light.
Gl::Program Silhouettes();

/// Uses the program, with that view and the world's `Lighting`.
void Use(const Gl::Program& program, const View& view);

}  // namespace Engine::MeshShaders
