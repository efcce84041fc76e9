#pragma once

#include "engine/Prelude.h"
#include "engine/canvas/Image.h"
#include "engine/render/SpriteRenderer.h"

namespace Korvane::UIDomain::Core {

/// Fades the picture on its object in and out, on scaled time, and deactivates itself when that has faded out.
class BlackPanel : public Component {
public:
    static void Describe(TypeBuilder<BlackPanel>& type);

    bool Activation() const { return GetSceneObject().ActiveSelf(); }
    /// It keeps its alpha.
    void SetActivation(bool state) { GetSceneObject().SetActive(state); }
    void DisableScreen();

protected:
    void Prepare(std::string name);
    /// Ends a fade-out, whose callback runs at once.
    void BeginFadeIn(float seconds);
    void BeginFadeOut(float seconds, Action<> fadeOutDone);

    float _maxAlpha = 0.75f;

private:
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

    void Update() final;
    void FadeTo(float alpha, float change, float seconds);

    float _targetAlpha = 0;
    float _fadeSpeed = 0;  ///< Alpha per second; 0 while idle.
    Action<> _fadeOutDone;
};

/// Dims everything under the top screen.
class ImageBlackPanel final : public BlackPanel {
public:
    static void Describe(TypeBuilder<ImageBlackPanel>& type);

    void Initialization(std::string name, Ref<Transform> parent);
    /// Also moves it in front of its siblings.
    void ShowIn();
    void FadeOut(Action<> fadeOutDone) { BeginFadeOut(_fadeOutLength, std::move(fadeOutDone)); }

    Ref<Transform> TransformRef() const { return GetTransform(); }
    float TargetAlpha() const { return _maxAlpha; }
    void SetTargetAlpha(float alpha) { _maxAlpha = alpha; }

private:
    float Alpha() const override { return _blackImage->Alpha(); }
    void SetAlpha(float alpha) override { _blackImage->SetAlpha(alpha); }

    Ref<Engine::Image> _blackImage;
    float _fadeInLength = 0.15f;
    float _fadeOutLength = 0.15f;
};

/// The same for a picture in the world.
class SpriteBlackPanel final : public BlackPanel {
public:
    static void Describe(TypeBuilder<SpriteBlackPanel>& type) { type.Extends<BlackPanel>(); }

    void Initialization(std::string name);
    void ShowIn(float seconds) { BeginFadeIn(seconds); }
    void FadeOut(float seconds, Action<> fadeOutDone) { BeginFadeOut(seconds, std::move(fadeOutDone)); }
    void SetSortingOrder(int order) { _blackSprite->SetSortingOrder(order); }
    void SetAlpha(float alpha) override { _blackSprite->SetColor(_blackSprite->GetColor().WithAlpha(alpha)); }

private:
    float Alpha() const override { return _blackSprite->GetColor().a; }

    Ref<Engine::SpriteRenderer> _blackSprite;
};

}  // namespace Korvane::UIDomain::Core
