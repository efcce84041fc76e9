/*
 * Measures, frame by frame, how long the player has steered and how long they have not, and from
 * that decides whether a looping thumb is on screen. Update feeds both timers from IsSteered and
 * asks Show for the state it wants. Show acts only on a change, and enough unbroken steering ends
 * the work for good.
 */
#include "ui/screens/hud/MoveHint.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "gameplay/progression/IMissionService.h"
#include "gameplay/swarm/VirtualJoystick.h"

namespace UI::Screen::HUD {

namespace {

constexpr float FADE_SECONDS = 0.25f;
constexpr float SWING_SECONDS = 0.7f;
constexpr float STEERED_LENGTH = 0.3f;  ///< A deflection that moves the leader at a walk.

}  // namespace

void MoveHint::Describe(TypeBuilder<MoveHint>& type) {
    type.Field("_hint", &MoveHint::_hint)
        .Field("_fade", &MoveHint::_fade)
        .Field("_thumb", &MoveHint::_thumb)
        .Field("_swing", &MoveHint::_swing)
        .Field("_idleDelay", &MoveHint::_idleDelay)
        .Field("_learnedAfter", &MoveHint::_learnedAfter);
}

void MoveHint::Initialize(IServiceProvider& services) {
    _missions = services.GetService<Services::Abstraction::IMissionService>();
    _hint->SetActive(false);
}

// Any key deflection counts, but the joystick must reach 0.3. Squared lengths are compared, so the
// limit is 0.09 and no root is needed.
bool MoveHint::IsSteered() {
    const Vec2 keys{Engine::Input::GetAxis("Horizontal"), Engine::Input::GetAxis("Vertical")};
    return keys != Vec2() ||
           Math::SqrLength(Fernhollow::UI::VirtualJoystick::InputVector()) >= STEERED_LENGTH * STEERED_LENGTH;
}

void MoveHint::Update() {
    if (_isLearned) return;
    const float delta = Engine::Time::UnscaledDeltaTime();
    const bool isSteered = IsSteered();
    // Each timer resets the other's streak: letting go for one frame starts the learning time
    // again, and one steered frame restarts the idle delay.
    _steered = isSteered ? _steered + delta : 0;
    _idle = isSteered ? 0 : _idle + delta;
    if (_steered >= _learnedAfter) {
        _isLearned = true;
        Show(false);
        return;
    }
    // Only the first mission waits for a player who has not yet found the stick.
    const bool isFirstMission =
        _missions != nullptr && _missions->GetMissionIndex() == 0 && !_missions->IsThisMissionDone();
    Show(isFirstMission && _idle >= _idleDelay);
}

void MoveHint::Show(bool isShown) {
    // Update calls this every frame, so without this return the fade and the swing would restart
    // each time.
    if (isShown == _isShown) return;
    _isShown = isShown;
    _motion.Kill();
    // A fade-out that is still running would switch the hint off at its end, even after it had
    // been shown again.
    Engine::Tweens::Kill(*_fade);
    if (!isShown) {
        Engine::Tweens::Fade(*_fade, 0, FADE_SECONDS).OnComplete(Bind(this, [this] { _hint->SetActive(false); }));
        return;
    }
    _hint->SetActive(true);
    _fade->SetAlpha(0);
    Engine::Tweens::Fade(*_fade, 1, FADE_SECONDS);
    // The loop restarts from the left end, where the second move also finishes, so the thumb does
    // not jump between rounds.
    _thumb->SetLocalPosition({-_swing, 0, 0});
    _motion =
        Engine::Sequence(*_thumb)
            .Append(Engine::Tweens::LocalMove(*_thumb, {_swing, 0, 0}, SWING_SECONDS).SetEase(Engine::Ease::InOutSine))
            .Append(
                Engine::Tweens::LocalMove(*_thumb, {-_swing, 0, 0}, SWING_SECONDS).SetEase(Engine::Ease::InOutSine));
    _motion.SetLoops(Engine::Tween::FOREVER, Engine::LoopType::Restart);
}

}  // namespace UI::Screen::HUD
