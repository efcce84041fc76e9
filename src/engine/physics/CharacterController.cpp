#include "engine/physics/CharacterController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/World.h"

namespace Engine {

using Physics::Convex;
using Physics::Gap;

namespace {

constexpr float SLOP = 1e-4f;         ///< An overlap that is not worth a push.
constexpr float MAX_OVERLAP = 2e-3f;  ///< A stride that leaves more has run into a wedge.
constexpr float FLOOR_NORMAL = 0.7f;  ///< The least y in the normal of a slope that can be stood on: 45 degrees.
constexpr float MIN_STRIDE = 0.005f;  ///< For a body that is scaled to nothing.
constexpr int MAX_STRIDES = 10'000;   ///< Bounds the work of an absurdly long move, which then falls short.
constexpr int MAX_PUSHES = 12;
constexpr std::size_t USUAL_OBSTACLES = 128;

/// How far the top of `obstacle` is above the bottom of `body`.
float StepHeight(const Convex& body, const Convex& obstacle) {
    return obstacle.GetBounds().max.y - body.GetBounds().min.y;
}

float Overlap(const Convex& body, std::span<const Convex> obstacles) {
    float depth = 0;
    for (const Convex& obstacle : obstacles) depth = std::max(depth, -GapBetween(body, obstacle).distance);
    return depth;
}

}  // namespace

void CharacterController::Describe(TypeBuilder<CharacterController>& type) {
    type.Extends<CapsuleCollider>()
        .Field("blockedBy", &CharacterController::_blockedBy)
        .Field("stepOffset", &CharacterController::_stepOffset);
}

// The body goes in strides of half its radius, and is pushed out of what it overlaps after each. So its core never
// reaches a wall, and the push is always to the side that it came from.
void CharacterController::Move(const Vec3& motion) {
    if (!IsActiveAndEnabled()) return;
    const float length = glm::length(motion);
    if (!std::isfinite(length)) throw std::invalid_argument(Name() + " cannot move by a vector that is not finite");

    Convex body = Hull();
    const Vec3 start = body.points[0];
    const float longestStride = std::max(body.radius / 2, MIN_STRIDE);
    const int strides = static_cast<int>(std::clamp<float>(std::ceil(length / longestStride), 1, MAX_STRIDES));
    const Vec3 stride = Math::ClampLength(motion / static_cast<float>(strides), longestStride);

    for (int i = 0; i < strides; ++i) {
        _obstacles.clear();
        Physics::World::Get().CollectObstacles(*this, body.GetBounds().Grown(2 * longestStride), _blockedBy,
                                               _obstacles);
        Convex moved = body;
        moved.Translate(stride);
        const float overlap = PushOut(moved);
        // A body that has grown in a narrow place is already squeezed, and may go wherever that gets no worse.
        if (overlap > MAX_OVERLAP && overlap > Overlap(body, _obstacles) + SLOP / 10) break;
        body = moved;
    }

    _isGrounded = std::ranges::any_of(_obstacles, [&](const Convex& obstacle) {
        const Gap gap = GapBetween(body, obstacle);
        return gap.distance < MAX_OVERLAP && IsFooting(body, obstacle, gap);
    });
    const Vec3 travelled = body.points[0] - start;
    _velocity = Time::DeltaTime() > 0 ? travelled / Time::DeltaTime() : Vec3();
    GetTransform().SetPosition(GetTransform().Position() + travelled);
}

void CharacterController::SetDetectCollisions(bool detect) {
    if (std::exchange(_detectCollisions, detect) == detect || !IsActiveAndEnabled()) return;
    detect ? Collider::OnEnable() : Collider::OnDisable();
}

void CharacterController::OnEnable() {
    _obstacles.reserve(USUAL_OBSTACLES);
    if (_detectCollisions) Collider::OnEnable();
}

void CharacterController::OnDisable() {
    Collider::OnDisable();
    _velocity = {};
}

// The deepest overlap goes first. On a flat wall that is the face, and leaving it also clears the seams beside it.
float CharacterController::PushOut(Convex& body) {
    for (int pushes = 0;; ++pushes) {
        const Convex* deepest = nullptr;
        Gap deepestGap{-SLOP};
        for (const Convex& obstacle : _obstacles) {
            const Gap gap = GapBetween(body, obstacle);
            if (gap.distance >= deepestGap.distance) continue;
            deepest = &obstacle;
            deepestGap = gap;
        }
        if (deepest == nullptr || pushes == MAX_PUSHES) return -deepestGap.distance;
        body.Translate(WayOut(body, *deepest, deepestGap));
    }
}

Vec3 CharacterController::WayOut(const Convex& body, const Convex& obstacle, const Gap& gap) const {
    const float depth = -gap.distance;
    // Straight up, so that it neither slips down a slope nor is slowed by a step.
    if (IsFooting(body, obstacle, gap)) {
        return Math::UP * std::min(depth / std::max(gap.normal.y, SLOP), StepHeight(body, obstacle));
    }
    // Straight back, so that it does not climb what is too steep; and aside, never down, from what comes down on it,
    // which would otherwise press it through the floor that it stands on.
    const Vec3 back(gap.normal.x, 0, gap.normal.z);
    const float sqrBack = Math::SqrLength(back);
    if (sqrBack < SLOP) return {};  // Pressed on from straight above, it stays until that moves.
    return Math::ClampLength(back * (depth / sqrBack), body.radius);
}

bool CharacterController::IsFooting(const Convex& body, const Convex& obstacle, const Gap& gap) const {
    return gap.normal.y >= FLOOR_NORMAL || StepHeight(body, obstacle) <= _stepOffset;
}

}  // namespace Engine
