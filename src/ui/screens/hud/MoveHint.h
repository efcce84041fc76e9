#pragma once

#include "engine/animation/Tween.h"
#include "frame/Prelude.h"

namespace Engine {
class CanvasGroup;
}
namespace Services::Abstraction {
class IMissionService;
}

namespace UI::Screen::HUD {

/// Shows a new player how to steer: a thumb that drags a stick, while the first mission waits and the leader stands
/// still. Once the leader has been steered for a moment, it is not shown again.
class MoveHint final : public Component, public IInitializable {
public:
    static void Describe(TypeBuilder<MoveHint>& type);

    void Initialize(IServiceProvider& services) override;
    bool IsShown() const { return _isShown; }

private:
    void Update() override;
    void Show(bool isShown);
    static bool IsSteered();

    Ref<SceneObject> _hint;          ///< A child, shown and hidden.
    Ref<Engine::CanvasGroup> _fade;  ///< On the hint.
    Ref<Transform> _thumb;           ///< Dragged to and fro.
    float _swing = 90;               ///< How far the thumb drags the stick to each side.
    float _idleDelay = 1.2f;         ///< Seconds of standing still before it shows.
    float _learnedAfter = 0.8f;      ///< Seconds of steering after which the player knows how.
    Services::Abstraction::IMissionService* _missions = nullptr;
    float _idle = 0;
    float _steered = 0;
    bool _isShown = false;
    bool _isLearned = false;
    Engine::Sequence _motion;
};

}  // namespace UI::Screen::HUD
