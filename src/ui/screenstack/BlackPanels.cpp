/*
 * Runs the fades of a dimming panel as a small state machine. Starting a fade sets a target alpha
 * and a speed, and `Update` moves the alpha there and finishes. The two final classes supply the
 * picture and must find it before `Prepare`, which already writes its alpha.
 */
#include "ui/screenstack/BlackPanels.h"

namespace Korvane::UIDomain::Core {

namespace {

constexpr float SLOWEST_FADE = 0.01f;
constexpr float CLOSE_ENOUGH = 0.01f;

}  // namespace

void BlackPanel::Describe(TypeBuilder<BlackPanel>& type) { type.Field("_maxAlpha", &BlackPanel::_maxAlpha); }

void BlackPanel::Prepare(std::string name) {
    GetSceneObject().SetName(std::move(name));
    DisableScreen();
}

void BlackPanel::DisableScreen() {
    _fadeSpeed = 0;
    SetActivation(false);
    SetAlpha(0);
}

void BlackPanel::BeginFadeIn(float seconds) {
    FadeTo(_maxAlpha, _maxAlpha - Alpha(), seconds);
    // The callback is taken out of the field before it runs, so it runs once and may itself store
    // a new one.
    std::exchange(_fadeOutDone, nullptr)();
    SetActivation(true);
}

void BlackPanel::BeginFadeOut(float seconds, Action<> fadeOutDone) {
    _fadeOutDone = std::move(fadeOutDone);
    FadeTo(0, Alpha(), seconds);
}

void BlackPanel::FadeTo(float alpha, float change, float seconds) {
    constexpr float shortestFade = 1e-6f;
    _targetAlpha = alpha;
    // From 0 to 0.75 in 0.15 seconds gives a speed of 5. The floor keeps the speed above 0 when
    // there is nothing to change, so `Update` still finishes the fade and runs its callback.
    _fadeSpeed = std::max(change / std::max(seconds, shortestFade), SLOWEST_FADE);
}

void BlackPanel::Update() {
    if (_fadeSpeed <= 0) return;
    if (std::abs(Alpha() - _targetAlpha) > CLOSE_ENOUGH) {
        SetAlpha(Math::MoveTowards(Alpha(), _targetAlpha, Time::DeltaTime() * _fadeSpeed));
        return;
    }
    SetAlpha(_targetAlpha);
    // Cleared before the callback, whose own new fade would otherwise be stopped here.
    _fadeSpeed = 0;
    if (_targetAlpha != 0) return;
    std::exchange(_fadeOutDone, nullptr)();
    if (_targetAlpha == 0) SetActivation(false);  // Unless the callback has opened a dimmed screen.
}

void ImageBlackPanel::Describe(TypeBuilder<ImageBlackPanel>& type) {
    type.Extends<BlackPanel>()
        .Field("_fadeInLength", &ImageBlackPanel::_fadeInLength)
        .Field("_fadeOutLength", &ImageBlackPanel::_fadeOutLength);
}

void ImageBlackPanel::Initialization(std::string name, Ref<Transform> parent) {
    _blackImage = GetComponent<Engine::Image>();
    Prepare(std::move(name));
    GetTransform().SetParent(parent, Engine::Keep::Local);
    GetTransform().SetAsFirstSibling();
}

void ImageBlackPanel::ShowIn() {
    GetTransform().SetAsLastSibling();
    BeginFadeIn(_fadeInLength);
}

void SpriteBlackPanel::Initialization(std::string name) {
    _blackSprite = GetComponent<Engine::SpriteRenderer>();
    Prepare(std::move(name));
}

}  // namespace Korvane::UIDomain::Core
