#include "engine/navigation/Crowd.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine {

namespace {

constexpr float CELL_SIZE = 0.4f;
constexpr int MAX_GRID_CAPACITY = 0xFFFE;  ///< The grid counts in 16 bits.
constexpr int MAX_NEIGHBOURS = 32;         ///< Keeps the cost linear however dense the crowd.

constexpr float FIRMNESS = 30;      ///< The weight of a complete overlap; an agent's own wish weighs 1.
constexpr float PARTING_RATE = 10;  ///< The part of an overlap that two agents want to undo, per second.
constexpr float PATIENCE = 12;      ///< How much an agent eases off behind others that are not getting on.

/// Opposite directions for two agents that stand on the very same point, different for each pair.
Vec3 PartingOfTwins(std::ptrdiff_t self, std::ptrdiff_t other) {
    const auto angle = static_cast<float>(self + other + self * other);
    return Vec3(std::cos(angle), 0, std::sin(angle)) * (self < other ? 1.0f : -1.0f);
}

}  // namespace

Crowd::Crowd() { Application::Current().Schedule(Phase::Navigation, {this, &Crowd::Update}); }

void Crowd::Add(NavMeshAgent& agent) {
    _agents.push_back(&agent);
    _bodies.reserve(_agents.capacity());
}

void Crowd::Remove(const NavMeshAgent& agent) { std::erase(_agents, &agent); }

void Crowd::Update() {
    const float seconds = Time::DeltaTime();
    if (seconds <= 0) return;
    Gather();
    FillGrid();
    for (Body& body : _bodies) {
        if (!body.canMove) continue;
        NavMeshAgent& agent = *body.agent;
        const Vec3 velocity = GiveWay(body, agent.Steer(seconds), seconds);
        agent.Advance(Math::ClampLength(velocity, agent._speed), seconds);
        body.velocity = agent._velocity;
    }
}

void Crowd::Gather() {
    _bodies.clear();
    for (NavMeshAgent* agent : _agents) {
        const bool isOnMesh = agent->IsOnNavMesh();
        const bool canMove = isOnMesh && !agent->_isStopped && agent->_speed > 0;
        if (!canMove) agent->Halt();
        if (!isOnMesh) continue;
        const float radius = std::abs(agent->_radius * agent->GetTransform().WorldScale().x);
        _bodies.push_back({agent->_lastPosition, agent->_velocity, radius, agent->_priority, canMove, agent});
    }
}

void Crowd::FillGrid() {
    float cells = 1;
    for (const Body& body : _bodies) {
        const float across = std::floor(2 * body.radius / CELL_SIZE) + 2;
        cells += across * across;
    }
    if (cells > _gridCapacity && _gridCapacity < MAX_GRID_CAPACITY) {
        _gridCapacity = static_cast<int>(std::min<float>(2 * cells, MAX_GRID_CAPACITY));
        if (!_grid.emplace().init(_gridCapacity, CELL_SIZE)) throw std::bad_alloc();
    }
    _grid->clear();
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        const Vec3 low = _bodies[i].position - _bodies[i].radius;
        const Vec3 high = _bodies[i].position + _bodies[i].radius;
        _grid->addItem(static_cast<unsigned short>(i), low.x, low.z, high.x, high.z);
    }
}

Vec3 Crowd::GiveWay(const Body& body, const Vec3& wish, float seconds) const {
    std::array<unsigned short, MAX_NEIGHBOURS> near;
    const Vec3 low = body.position - body.radius;
    const Vec3 high = body.position + body.radius;
    const int count = _grid->queryItems(low.x, low.z, high.x, high.z, near.data(), MAX_NEIGHBOURS);

    const float wishedSpeed = glm::length(wish);
    const Vec3 heading = Math::Normalized(wish);
    const float partingRate = std::min(PARTING_RATE, 0.5f / seconds);
    glm::mat2 weights(1);
    Vec2 parting;
    float holdUp = 0;
    for (const unsigned short index : std::span(near).first(count)) {
        const Body& other = _bodies[index];
        const Vec3 offset(body.position.x - other.position.x, 0, body.position.z - other.position.z);
        const float reach = body.radius + other.radius;
        if (Math::SqrLength(offset) >= reach * reach || &other == &body || other.priority < body.priority) continue;

        const float distance = glm::length(offset);
        const Vec3 away = distance > 1e-4f ? offset / distance : PartingOfTwins(&body - _bodies.data(), index);
        const float overlap = reach - distance;
        const float depth = overlap / (2 * std::min(body.radius, other.radius) + 1e-4f);
        const Vec2 normal(away.x, away.z);
        weights += FIRMNESS * depth * glm::outerProduct(normal, normal);
        parting += FIRMNESS * depth * (glm::dot(other.velocity, away) + overlap * partingRate) * normal;

        if (const float ahead = -glm::dot(away, heading); ahead > 0) {
            holdUp += depth * ahead * ahead * Math::Clamp01(1 - glm::dot(other.velocity, heading) / wishedSpeed);
        }
    }
    const Vec2 velocity = glm::inverse(weights) * (Vec2(wish.x, wish.z) / (1 + PATIENCE * holdUp) + parting);
    return {velocity.x, 0, velocity.y};
}

}  // namespace Engine
