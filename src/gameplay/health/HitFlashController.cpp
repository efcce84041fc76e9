/*
 * Flashes a body by writing a blend of 1, and later 0, with the flash colour into one property
 * block that its renderers share. Flash starts a routine that holds the tint for the set duration.
 */
#include "gameplay/health/HitFlashController.h"

namespace Managements::Gameplay {

void HitFlashController::Describe(TypeBuilder<HitFlashController>& type) {
    type.Field("flashDuration", &HitFlashController::_flashDuration)
        .Field("flashColor", &HitFlashController::_flashColor)
        .Field("meshRoot", &HitFlashController::_meshRoot)
        .Field("renderers", &HitFlashController::_renderers);
}

void HitFlashController::Flash() {
    // Otherwise the earlier routine would clear the new tint: with 0.2 seconds, a second hit at
    // 0.1 would go dark at 0.2 instead of 0.3.
    StopRoutine(_flashRoutine);
    if (!Cached()) {
        Log::Error("Renderers not cached. Please cache renderers first.");
        return;
    }
    _flashRoutine = StartRoutine(FlashRoutine());
}

// Bodies are pooled: one that is put away during a flash must not come back tinted.
void HitFlashController::OnDisable() { Tint(0); }

Routine HitFlashController::FlashRoutine() {
    Tint(1);
    co_await Engine::WaitForSeconds(_flashDuration);
    Tint(0);
}

void HitFlashController::Tint(float blend) {
    static const Engine::PropertyId hitBlend("_HitBlend");
    static const Engine::PropertyId hitColor("_HitColor");

    _block.SetFloat(hitBlend, blend);
    _block.SetColor(hitColor, _flashColor);
    for (const Ref<Engine::Renderer>& renderer : _renderers) {
        // Entries may be null, and a material without the blend property is left alone.
        if (renderer && renderer->SharedMaterial().HasProperty(hitBlend)) renderer->SetPropertyBlock(_block);
    }
}

}  // namespace Managements::Gameplay
