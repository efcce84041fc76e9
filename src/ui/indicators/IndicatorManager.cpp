/*
 * Moves the signs of the indicators so that they cover the leader, the cargo meter and one another
 * as little as possible on the screen. `Setup` collects the graphics of each sign once and
 * registers `ArrangeSigns` for late updates. Each run first fills `_taken` with the screen
 * rectangles of the obstacles, then tries places for one sign after another and adds the rectangle
 * of each placed sign. Signs earlier in `_indicators` therefore choose first and later ones make
 * way. `Initialize` must come before `Setup`, which needs the update task.
 */
#include "ui/indicators/IndicatorManager.h"

#include <array>

#include "engine/canvas/Graphic.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/health/LeaderCargo.h"

namespace UI::Indicator {

namespace {

/// How far a sign may move out along its arrow, in metres, and how far it may turn off the arrow's line, in degrees.
constexpr std::array<float, 4> FURTHER_OUT = {0, 0.45f, 0.9f, 1.35f};
// Small turns come before large ones, each to both sides. With four distances that makes at most
// 28 places to try for a sign.
constexpr std::array<float, 7> TURNS = {0, 22, -22, 44, -44, 66, -66};
/// The ground that the leader covers around its position, and its height, in metres at scale 1.
constexpr float LEADER_HALF_WIDTH = 0.45f;
constexpr float LEADER_HEIGHT = 0.7f;
constexpr float METER_SEARCH_INTERVAL = 1;  ///< Seconds between looks for a HUD that has not come yet.
constexpr std::string_view HUD_TAG = "MainCanvas";

// Starts inside out, so that the first point sets both corners; while no point is added, `min`
// stays above `max`.
struct Bounds {
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};

    void Add(Vec2 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    Rect ToRect() const { return {min, max - min}; }
};

// Checks both sides, since two negative ones would multiply to a false area. (0, 0)-(4, 4) and (3,
// 2)-(6, 6) share sides of 1 and 2, so the area is 2.
float OverlapArea(const Rect& a, const Rect& b) {
    const Vec2 size = glm::min(a.Max(), b.Max()) - glm::max(a.min, b.min);
    return size.x > 0 && size.y > 0 ? size.x * size.y : 0;
}

Vec2 OnScreen(const Engine::Camera& camera, const Vec3& point) { return Vec2(camera.WorldToScreenPoint(point)); }

/// Takes in the element's corners as the camera sees them; without a camera, as on a screen canvas, whose points are
/// screen points already.
void AddCorners(Bounds& bounds, const Engine::RectTransform& element, const Engine::Camera* camera) {
    const Rect& rect = element.GetRect();
    const std::array corners{rect.min, rect.Max(), Vec2(rect.min.x, rect.Max().y), Vec2(rect.Max().x, rect.min.y)};
    for (const Vec2& corner : corners) {
        const Vec3 point = element.TransformPoint(Vec3(corner, 0));
        bounds.Add(camera != nullptr ? OnScreen(*camera, point) : Vec2(point));
    }
}

}  // namespace

void IndicatorManager::Initialize(IServiceProvider& services) {
    for (const Ref<IndicatorWorld>& indicator : _indicators) indicator->Initialize(services);
    _updateTask = services.GetService<IUpdateTask>();
    _locationService = services.GetService<Services::Abstraction::ILocationService>();
}

void IndicatorManager::Setup() {
    for (const Ref<IndicatorWorld>& indicator : _indicators) {
        indicator->Setup();
        // An indicator without a sign gets an empty list too, which keeps the indices of
        // `_signParts` equal to those of `_indicators`.
        std::vector<Ref<Engine::RectTransform>>& parts = _signParts.emplace_back();
        if (const Ref<Transform> sign = indicator->Sign()) {
            for (const auto& graphic :
                 sign->GetSceneObject().GetComponentsInChildren<Engine::Graphic>(Engine::Search::IncludeInactive)) {
                parts.emplace_back(&graphic->GetRectTransform());
            }
        }
    }
    // Room for each sign, the leader and the meter, so that the list need not grow during a frame.
    _taken.reserve(_indicators.size() + 2);
    // After the arrows have turned for the frame, for as long as the leader lives, as the arrows do.
    if (_updateTask) _updateTask->RegisterLateUpdateTask({this, &IndicatorManager::ArrangeSigns});
}

std::optional<Rect> IndicatorManager::SignRect(const IndicatorWorld& indicator) const {
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    const auto found = std::ranges::find(_indicators, &indicator, [](const auto& each) { return each.Get(); });
    if (!camera || found == _indicators.end() || !indicator.IsShown()) return std::nullopt;
    const auto index = static_cast<std::size_t>(found - _indicators.begin());
    if (index >= _signParts.size()) return std::nullopt;
    Bounds bounds;
    for (const Ref<Engine::RectTransform>& part : _signParts[index]) {
        if (part && part->GetSceneObject().ActiveInHierarchy()) AddCorners(bounds, *part, camera.Get());
    }
    // No active part was added, so the bounds are still inside out.
    if (bounds.min.x > bounds.max.x) return std::nullopt;
    return bounds.ToRect();
}

void IndicatorManager::FindObstacles() {
    std::vector<Rect>& obstacles = _taken;
    obstacles.clear();
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (const Ref<Transform> leader = _locationService ? _locationService->PlayerTransform() : nullptr;
        leader && camera) {
        const float scale = leader->WorldScale().x;
        const Vec3 foot = leader->Position();
        Bounds bounds;
        for (const float x : {-LEADER_HALF_WIDTH, LEADER_HALF_WIDTH}) {
            for (const float z : {-LEADER_HALF_WIDTH, LEADER_HALF_WIDTH}) {
                // These are the eight corners of a box along the world's axes, which does not turn
                // with the leader.
                for (const float y : {0.0f, LEADER_HEIGHT}) bounds.Add(OnScreen(*camera, foot + Vec3(x, y, z) * scale));
            }
        }
        obstacles.push_back(bounds.ToRect());
    }
    // Unscaled time keeps the search going while the game's time is stopped.
    _meterSearchTimer -= Time::UnscaledDeltaTime();
    if (!_hud && _meterSearchTimer <= 0) {
        _meterSearchTimer = METER_SEARCH_INTERVAL;
        _hud = Engine::SceneManager::Get().FindWithTag(HUD_TAG);
        // The meter is hidden while the leader carries nothing.
        const auto meter =
            _hud ? _hud->GetComponentInChildren<Managements::Gameplay::LeaderCargo>(Engine::Search::IncludeInactive)
                 : nullptr;
        if (meter) _cargoMeter = Cast<Engine::RectTransform>(&meter->GetTransform());
    }
    if (_cargoMeter && _cargoMeter->GetSceneObject().ActiveInHierarchy()) {
        Bounds meter;
        AddCorners(meter, *_cargoMeter, nullptr);
        obstacles.push_back(meter.ToRect());
    }
}

void IndicatorManager::ArrangeSigns() {
    FindObstacles();
    std::vector<Rect>& taken = _taken;
    for (const Ref<IndicatorWorld>& indicator : _indicators) {
        const Ref<Transform> sign = indicator->Sign();
        if (!sign || !indicator->IsShown()) continue;
        // The arrow's own line first, then a little further out, then turned off it to either side.
        const Vec3 home = indicator->SignHome();
        const float radius = glm::length(home);
        // A home at the local origin has no direction, so the sign moves out upwards.
        const Vec3 outward = radius > 0 ? home / radius : Vec3(0, 1, 0);
        std::optional<std::pair<Vec3, float>> best;
        for (const float turn : TURNS) {
            for (const float further : FURTHER_OUT) {
                const float angle = glm::radians(turn);
                // Turns the direction about the z axis. For an outward of (0, 1, 0), a turn of 22
                // degrees, a radius of 1 and 0.45 further out, the place is about (-0.54, 1.34,
                // 0).
                const Vec3 along = Vec3(outward.x * std::cos(angle) - outward.y * std::sin(angle),
                                        outward.x * std::sin(angle) + outward.y * std::cos(angle), outward.z);
                const Vec3 place = along * (radius + further);
                // The sign has to be moved for each try, because `SignRect` measures its parts
                // where they stand.
                sign->SetLocalPosition(place);
                const std::optional<Rect> rect = SignRect(*indicator);
                if (!rect) break;
                float covered = 0;
                for (const Rect& other : taken) covered += OverlapArea(*rect, other);
                // Only a strictly smaller cover replaces the best, so a tie goes to the place
                // tried earlier.
                if (!best || covered < best->second) best = {place, covered};
                if (covered == 0) break;
            }
            // The inner break ends only the distances; this one ends the turns as well once a free
            // place is found.
            if (best && best->second == 0) break;
        }
        // The last place tried need not be the best, so the sign is put back at the one that was.
        if (best) sign->SetLocalPosition(best->first);
        // Measured again after the final move, so that the signs after it avoid the place really
        // taken.
        if (const std::optional<Rect> rect = SignRect(*indicator)) taken.push_back(*rect);
    }
}

}  // namespace UI::Indicator
