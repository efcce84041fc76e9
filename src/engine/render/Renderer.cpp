/*
 * Keeps the enabled renderers in one list and uses it twice: to let those in a view submit
 * themselves, and to tell objects when they enter or leave the main camera's view. Both uses test
 * the cached world bounds. GetLook merges the property block and the material into the values that
 * a renderer draws with.
 */
#include "engine/render/Renderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/ShaderProperties.h"

namespace Engine {

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("material", &Renderer::_sharedMaterial).Field("sortingOrder", &Renderer::_sortingOrder);
}

const Bounds& Renderer::WorldBounds() const {
    // The version is empty at first and after InvalidateBounds, which makes it differ from any
    // number and forces a calculation.
    if (const std::uint32_t version = GetTransform().Version(); _boundsVersion != version) {
        _bounds = CalculateWorldBounds();
        _boundsVersion = version;
    }
    return _bounds;
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    _sharedMaterial = material;
    // Handing a renderer its own material back must not destroy it, as it would still be referred
    // to.
    if (material != _ownMaterial.get()) _ownMaterial.reset();
}

Material& Renderer::GetMaterial() {
    if (!_ownMaterial) _ownMaterial = std::make_unique<Material>(SharedMaterial());
    return *_ownMaterial;
}

void Renderer::OnEnable() { Renderers::Get()._enabled.Add(*this, _slot); }

void Renderer::OnDisable() {
    Renderers::Get()._enabled.Remove(_slot);
    // UpdateVisibility walks only enabled renderers, so leaving the view has to be reported here.
    SetVisible(false);
}

Look Renderer::GetLook() const {
    using namespace ShaderProperties;
    const Material& material = _ownMaterial ? *_ownMaterial : SharedMaterial();
    // The block wins property by property; whatever it lacks comes from the own material, or else
    // the shared one.
    const auto value = [&](PropertyId id) {
        return _block.HasProperty(id) ? _block.GetColor(id) : material.GetColor(id);
    };

    Look look{value(COLOR), value(HIT_COLOR), Math::Clamp01(value(HIT_BLEND).r), value(OUTLINE_COLOR)};
    look.isTransparent = value(SURFACE).r > 0 || material.RenderQueue() >= Material::TRANSPARENT_QUEUE;
    // Only a transparent look may have a tint that lets the background through.
    if (!look.isTransparent) look.tint.a = 1;
    // Both a visible colour and a thickness are needed; otherwise the outline and stencil fields
    // keep their defaults.
    if (look.outlineColor.a > 0 && value(OUTLINE_THICKNESS).r > 0) {
        look.outlineThickness = value(OUTLINE_THICKNESS).r;
        look.stencil = static_cast<int>(value(STENCIL).r);
    }
    look.seeThroughColor = value(SEE_THROUGH_COLOR);
    return look;
}

void Renderer::SetVisible(bool isVisible) {
    // The flag is stored before anyone is told, so listeners read the new state, and an unchanged
    // state sends nothing.
    if (std::exchange(_isVisible, isVisible) == isVisible) return;
    GetSceneObject().Send(
        [isVisible](Component& component) { isVisible ? component.OnBecameVisible() : component.OnBecameInvisible(); });
}

Renderers::Renderers() { Application::Current().Schedule(Phase::Visibility, {this, &Renderers::UpdateVisibility}); }

void Renderers::Collect(DrawList& list) const {
    for (const Renderer* renderer : _enabled.Items()) {
        if (list.view.frustum.Intersects(renderer->WorldBounds())) renderer->Submit(list);
    }
}

void Renderers::UpdateVisibility() {
    const Camera* camera = Camera::Main();
    const Frustum frustum = camera != nullptr ? Frustum(camera->WorldToClip()) : Frustum();
    _changes.clear();
    _changes.reserve(_enabled.Items().size());
    for (Renderer* renderer : _enabled.Items()) {
        // Without a main camera everything counts as out of view.
        const bool isVisible = camera != nullptr && frustum.Intersects(renderer->WorldBounds());
        if (isVisible != renderer->_isVisible) _changes.emplace_back(renderer, isVisible);
    }
    // Only now, since a listener may switch renderers on and off.
    for (const auto& [renderer, isVisible] : _changes) {
        // An earlier listener may have disabled this one, which already reported it hidden;
        // showing it now would leave it marked visible.
        if (renderer && renderer->IsActiveAndEnabled()) renderer->SetVisible(isVisible);
    }
}

}  // namespace Engine
