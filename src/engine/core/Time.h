#pragma once

#include <algorithm>
#include <cstdint>

namespace Engine {

/// The frame clock, in seconds. It stands still within a frame. Main thread only.
class Time {
public:
    static constexpr float FIXED_STEP = 0.02f;
    static constexpr float MAX_FRAME_TIME = 1.0f / 3;

    /// Scaled game time since the start.
    static double Now() { return _state.now; }
    static double UnscaledNow() { return _state.unscaledNow; }

    /// Scaled length of this frame; within a physics step, the length of the step.
    static float DeltaTime() { return _state.isFixedStep ? FIXED_STEP : _state.delta; }
    static float UnscaledDeltaTime() { return _state.unscaledDelta; }

    /// How many frames have begun.
    static std::int64_t Frame() { return _state.frame; }

    static float TimeScale() { return _state.scale; }
    /// Takes effect with the next frame; 0 freezes game time.
    static void SetTimeScale(float scale) { _state.scale = std::max(scale, 0.0f); }

private:
    friend class Application;

    struct State {
        double now = 0;
        double unscaledNow = 0;
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        std::int64_t frame = 0;
        bool isFixedStep = false;
    };
    static State _state;
};

inline Time::State Time::_state;

}  // namespace Engine
