/*
 * Hands the types for rendering and animation to RegisterTypes in four groups: the assets that are
 * drawn, the cameras, the components in the scene, and the animators. A type added here needs its
 * header included too.
 */
#include "engine/render/RenderTypes.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ModelAnchor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScatterRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"

namespace Engine {

void RegisterRenderTypes() {
    RegisterTypes<Material, Mesh, Model, Sprite>();
    RegisterTypes<Camera, CameraBrain, CameraFollow, VirtualCamera>();
    RegisterTypes<LineRenderer, MeshRenderer, ModelAnchor, ParticleSystem, ScatterRenderer, SpriteRenderer>();
    RegisterTypes<Animator, AnimatorGraph>();
}

}  // namespace Engine
