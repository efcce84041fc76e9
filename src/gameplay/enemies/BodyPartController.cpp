#include "gameplay/enemies/BodyPartController.h"

#include "engine/render/Renderer.h"

namespace Managements::Gameplay::Enemy {

namespace {

struct OutlineProperties {
    Engine::PropertyId thickness{"_OutlineThickness"};
    Engine::PropertyId stencil{"_Stencil"};
    Engine::PropertyId color{"_OutlineColor"};
};

const OutlineProperties& Outline() {
    static const OutlineProperties properties;
    return properties;
}

}  // namespace

void BodyPartController::Describe(TypeBuilder<BodyPartController>& type) {
    type.Field("_bodyParts", &BodyPartController::_bodyParts)
        .Field("outlineColor", &BodyPartController::_outlineColor)
        .Field("activeColor", &BodyPartController::_activeColor);
}

void BodyPartController::SetPartsOutline(bool outline) {
    for (const Ref<Engine::Renderer>& part : _bodyParts) {
        Engine::Material& material = part->GetMaterial();
        if (!material.HasProperty(Outline().thickness)) continue;

        material.SetFloat(Outline().thickness, outline ? _defaultOutlineThickness : 0);
        material.SetInt(Outline().stencil, outline ? _defaultOutlineRef : 0);
        material.SetColor(Outline().color, outline ? _activeColor : _outlineColor);
    }
}

void BodyPartController::Awake() {
    if (_bodyParts.empty()) return;

    const Engine::Material& material = _bodyParts.front()->SharedMaterial();
    if (!material.HasProperty(Outline().thickness)) return;
    _defaultOutlineThickness = material.GetFloat(Outline().thickness);
    _defaultOutlineRef = material.GetInt(Outline().stencil);
}

}  // namespace Managements::Gameplay::Enemy
