/*
 * Gives each shader property one shared id, so that code need not repeat its name; being inline,
 * each constant is a single object however many files include it.
 */
#pragma once

#include "engine/render/Material.h"

/// The properties that the engine's shaders read.
namespace Engine::ShaderProperties {

inline const PropertyId COLOR("_Color");
// Renderer::GetLook reads this from the red channel, and above 0 means transparent.
inline const PropertyId SURFACE("_Surface");
inline const PropertyId HIT_BLEND("_HitBlend");
inline const PropertyId HIT_COLOR("_HitColor");
inline const PropertyId OUTLINE_THICKNESS("_OutlineThickness");
inline const PropertyId OUTLINE_COLOR("_OutlineColor");
inline const PropertyId STENCIL("_Stencil");
inline const PropertyId SEE_THROUGH_COLOR("_SeeThroughColor");

inline const PropertyId SKY_COLOR("_SkyColor");
inline const PropertyId HORIZON_COLOR("_HorizonColor");
inline const PropertyId GROUND_COLOR("_GroundColor");

}  // namespace Engine::ShaderProperties
