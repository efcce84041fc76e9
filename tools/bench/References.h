#pragma once

// What the game's figures are measured against: the same work, done as barely as it can be.

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/MultisampleTarget.h"

namespace Bench {

/// The processor time of the whole process, all its threads: what the game's own work took, without the time in which
/// the machine ran something else in its place. A frame of the game that waited on something would not show here, so
/// it is only for work that never waits; a frame without drawing is such work.
struct WorkClock {
    using rep = std::int64_t;
    using period = std::nano;
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<WorkClock>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return time_point(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec));
    }
};

/// The middle one of some timings, which a moment's load on the machine does not sway.
double Median(std::vector<double> values);

/// Milliseconds of work (`WorkClock`) for one update of a crowd of that many agents that walk across a flat field to
/// goals of their own, steering round each other with obstacle avoidance. It needs no application.
double CrowdUpdateMilliseconds(int agents);

/// A frame of the open window's size that is cleared, filled by opaque triangles in one draw call, and finished.
/// Multisampled, it is drawn with as many samples as the game's world, and resolved onto the window.
class BareFrame {
public:
    BareFrame(int triangles, bool isMultisampled);

    /// Draws it, and returns how many milliseconds that took.
    double Draw() const;

private:
    Engine::Gl::Program _program;
    Engine::Gl::Geometry _grid;
    std::size_t _indexCount = 0;
    Engine::Rect _viewport;
    std::optional<Engine::MultisampleTarget> _target;
};

}  // namespace Bench
