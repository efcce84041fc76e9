/*
 * Flies a pooled icon to a counter and reports the amount on arrival. SetData places the icon and
 * calls the virtual Move, which either flies straight off or, for the DNA variant, swells and
 * rests first. Both ways end in FlyToTarget, whose completion returns the icon to the pool,
 * broadcasts the landing and plays its sound. Initialize must come before SetData.
 */
#include "ui/screens/hud/MoverItemUI.h"

#include "engine/animation/Tween.h"
#include "engine/scene/ViewPool.h"

namespace UI::Screen::HUD {
namespace {

namespace Tweens = Engine::Tweens;
using Common::Enums::EUIAudio;

constexpr float DNA_PHASE = 0.5f;  ///< Seconds of swelling, of resting and of shrinking.
constexpr float DNA_SWOLLEN_SCALE = 1.5f;

}  // namespace

void MoverItemUI::Describe(TypeBuilder<MoverItemUI>& type) {
    type.Field("_wightText", &MoverItemUI::_wightText)
        .Field("_duration", &MoverItemUI::_duration)
        .Field("_resourceType", &MoverItemUI::_resourceType);
}

void MoverItemUI::Initialize(IServiceProvider& services) {
    // A pooled icon is initialized again at each spawn. The scale has to be read the first time,
    // before any flight has changed it.
    if (std::exchange(_isInitialized, true)) return;
    _event = services.GetService<IEvent>();
    _startScale = GetTransform().LocalScale();
    _audioEffect = services.GetService<Services::Abstraction::Audio::IAudioEffect>();
}

void MoverItemUI::SetData(const MovementData& data) {
    _movementData = data;
    // The position is set before the parent, and Keep::World then holds it in place under the new
    // parent.
    GetTransform().SetPosition(data.StartPosition);
    GetTransform().SetParent(data.Parent, Engine::Keep::World);
    _wightText->SetText(std::to_string(data.Weight));
    _wightText->GetSceneObject().SetActive(data.Weight > 1);
    GetTransform().SetLocalScale(Vec3(1));
    Move();
}

void MoverItemUI::FlyToTarget(float delay) {
    Tweens::Move(GetTransform(), _movementData.TargetPosition, _duration)
        .SetEase(Engine::Ease::OutCubic)
        .SetDelay(delay)
        .SetUnscaledTime()
        .OnComplete({this, &MoverItemUI::OnComplete});
}

void MoverItemUI::OnComplete() {
    // All before the broadcast, whose listeners may take this icon from the pool again.
    Engine::ViewPool::Despawn(*this);
    GetTransform().SetLocalScale(_startScale);
    Tweens::Kill(GetTransform());
    BroadcastEvent(_event, EEventType::OnUIItemReachedToTarget, _resourceType, _movementData.Weight);
    // The icon may already be on its next flight here, but the sound depends only on
    // _resourceType, which SetData leaves alone.
    PlaySound();
}

void MoverItemUI::PlaySound() {
    switch (_resourceType) {
        case EResource::XP: _audioEffect->PlaySound({EUIAudio::XpReachedHUD}); break;
        case EResource::Meat: _audioEffect->PlaySound({EUIAudio::MeatReachedHUD}); break;
        case EResource::DNA: _audioEffect->PlaySound({EUIAudio::DnaReachHUD}); break;
        case EResource::None: break;
    }
}

void DnaMoverItemUI::Move() {
    // Overrides the full scale that SetData has just set, so that the icon grows from nothing.
    GetTransform().SetLocalScale(Vec3(0));
    Tweens::Move(GetTransform(), _movementData.MiddleOfScreen, DNA_PHASE);
    Tweens::Scale(GetTransform(), Vec3(DNA_SWOLLEN_SCALE), DNA_PHASE).OnComplete({this, &DnaMoverItemUI::Leave});
}

// Runs when the swelling ends, at 0.5 s. Both tweens wait another 0.5 s, so shrinking and flight
// start together at 1 s; with the default _duration of 1 the icon lands at 2 s.
void DnaMoverItemUI::Leave() {
    Tweens::Scale(GetTransform(), Vec3(1), DNA_PHASE).SetDelay(DNA_PHASE);
    FlyToTarget(DNA_PHASE);
}

}  // namespace UI::Screen::HUD
