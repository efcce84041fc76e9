#include "engine/navigation/Crowd.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Time.h"

namespace Engine {

namespace {

constexpr float CELL_SIZE = 0.4f;        ///< Metres, unless an agent is too wide for it.
constexpr float MOST_CELLS_ACROSS = 16;  ///< That an agent's square covers; bounds the grid's memory whatever its size.
constexpr int MAX_NEIGHBOURS = 64;       ///< Keeps the cost linear; in a packed swarm of 40, 36 overlap one.

constexpr float FIRMNESS = 30;      ///< The weight of a complete overlap; an agent's own wish weighs 1.
constexpr float PARTING_RATE = 10;  ///< The part of an overlap that two agents want to undo, per second.
constexpr float PATIENCE = 12;      ///< How much an agent eases off behind others that are not getting on.

/// Opposite directions for two agents that stand on the very same point, different for each pair.
Vec3 PartingOfTwins(std::ptrdiff_t self, std::ptrdiff_t other) {
    const auto angle = static_cast<float>(self + other + self * other);
    return Vec3(std::cos(angle), 0, std::sin(angle)) * (self < other ? 1.0f : -1.0f);
}

}  // namespace

glm::ivec2 Crowd::CellOf(const Vec3& point) const {
    return {static_cast<int>(std::floor(point.x / _cellSize)), static_cast<int>(std::floor(point.z / _cellSize))};
}

Crowd::Crowd() { Application::Current().Schedule(Phase::Navigation, {this, &Crowd::Update}); }

void Crowd::Add(NavMeshAgent& agent) {
    _agents.push_back(&agent);
    _bodies.reserve(_agents.capacity());
    _velocities.reserve(_agents.capacity());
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
        _velocities[static_cast<std::size_t>(&body - _bodies.data())] = agent._velocity;
    }
}

void Crowd::Gather() {
    _bodies.clear();
    _velocities.clear();
    for (NavMeshAgent* agent : _agents) {
        const bool isOnMesh = agent->IsOnNavMesh();
        const bool canMove = isOnMesh && !agent->_isStopped && agent->_speed > 0;
        if (!canMove) agent->Halt();
        if (!isOnMesh) continue;
        float radius = std::abs(agent->_radius * agent->GetTransform().WorldScale().x);
        if (!std::isfinite(radius)) radius = 0;
        _bodies.push_back({agent->_lastPosition, radius, agent->_priority, canMove, agent});
        _velocities.push_back(agent->_velocity);
    }
}

void Crowd::FillGrid() {
    // The cells grow with the widest agent, so that no square covers more than so many of them.
    float widest = 0;
    for (const Body& body : _bodies) widest = std::max(widest, 2 * body.radius);
    _cellSize = std::max(CELL_SIZE, widest / MOST_CELLS_ACROSS);
    // As many entries as the squares could ever cover, so that a crowd that only moves never allocates.
    std::size_t most = 0;
    for (const Body& body : _bodies) {
        const auto across = static_cast<std::size_t>(std::floor(2 * body.radius / _cellSize)) + 2;
        most += across * across;
    }
    _entries.reserve(most);
    // About as many buckets as the entries could be, as square a table as powers of two allow.
    while (static_cast<std::size_t>(_bucketRows) * static_cast<std::size_t>(_bucketsAcross) < most) {
        (_bucketRows < _bucketsAcross ? _bucketRows : _bucketsAcross) *= 2;
    }
    // One more place than the buckets' runs: where the last one ends.
    const std::size_t bucketCount = static_cast<std::size_t>(_bucketRows) * static_cast<std::size_t>(_bucketsAcross);
    _buckets.assign(bucketCount * EDGE_COUNT + 1, 0);

    // The entries go in one array, bucket by bucket and edge by edge, so that the search reads each run in one sweep:
    // a count of each run's entries, the ends that they give, and then each entry put down just before its run's end.
    const auto forEachCovered = [this](auto visit) {
        for (std::size_t i = 0; i < _bodies.size(); ++i) {
            Body& body = _bodies[i];
            body.firstCell = CellOf(body.position - body.radius);
            const glm::ivec2 last = CellOf(body.position + body.radius);
            for (int z = body.firstCell.y; z <= last.y; ++z) {
                for (int x = body.firstCell.x; x <= last.x; ++x) {
                    const bool isLowX = x == body.firstCell.x;
                    const bool isLowZ = z == body.firstCell.y;
                    const Edge edge = isLowX ? (isLowZ ? CORNER : LOW_X) : (isLowZ ? LOW_Z : INTERIOR);
                    visit(static_cast<int>(i), glm::ivec2(x, z), BucketOf({x, z}) * EDGE_COUNT + edge);
                }
            }
        }
    };
    forEachCovered([this](int, glm::ivec2, std::size_t run) { ++_buckets[run]; });
    std::partial_sum(_buckets.begin(), _buckets.end(), _buckets.begin());
    _entries.resize(static_cast<std::size_t>(_buckets.back()));
    forEachCovered([this](int index, glm::ivec2 cell, std::size_t run) {
        const Body& body = _bodies[static_cast<std::size_t>(index)];
        _entries[static_cast<std::size_t>(--_buckets[run])] = {
            cell, {body.position.x, body.position.z}, body.radius, body.priority, index};
    });
}

std::size_t Crowd::BucketOf(glm::ivec2 cell) const {
    // The grid wraps round the table: cells far apart may share a bucket, and the search tells them apart.
    const auto x = static_cast<std::uint32_t>(cell.x) & static_cast<std::uint32_t>(_bucketsAcross - 1);
    const auto z = static_cast<std::uint32_t>(cell.y) & static_cast<std::uint32_t>(_bucketRows - 1);
    return z * static_cast<std::uint32_t>(_bucketsAcross) + x;
}

std::span<const Crowd::Entry> Crowd::EntriesOf(glm::ivec2 cell, const Body& body) const {
    // At the square's own first cell every square meets it; past that cell's column only those that begin at this
    // column, past its row only those that begin at this row.
    const bool isPastX = cell.x > body.firstCell.x;
    const bool isPastZ = cell.y > body.firstCell.y;
    const int first = isPastZ ? CORNER : LOW_X;
    const int end = isPastX ? LOW_Z : (isPastZ ? INTERIOR : EDGE_COUNT);
    const std::size_t run = BucketOf(cell) * EDGE_COUNT;
    const auto from = static_cast<std::size_t>(_buckets[run + static_cast<std::size_t>(first)]);
    const auto to = static_cast<std::size_t>(_buckets[run + static_cast<std::size_t>(end)]);
    return std::span(_entries).subspan(from, to - from);
}

Vec3 Crowd::GiveWay(const Body& body, const Vec3& wish, float seconds) const {
    const auto self = static_cast<int>(&body - _bodies.data());
    std::array<const Entry*, MAX_NEIGHBOURS> near;
    int count = 0;
    const glm::ivec2 last = CellOf(body.position + body.radius);
    for (int z = body.firstCell.y; z <= last.y; ++z) {
        for (int x = body.firstCell.x; x <= last.x; ++x) {
            for (const Entry& other : EntriesOf({x, z}, body)) {
                if (count == MAX_NEIGHBOURS) break;
                if (other.cell != glm::ivec2(x, z)) continue;  // Of a far cell that shares the bucket.
                if (other.body == self || other.priority < body.priority) continue;
                const float reach = body.radius + other.radius;
                const Vec2 offset(body.position.x - other.position.x, body.position.z - other.position.y);
                if (glm::dot(offset, offset) < reach * reach) near[count++] = &other;
            }
        }
    }

    const float wishedSpeed = glm::length(wish);
    const Vec3 heading = Math::Normalized(wish);
    const float partingRate = std::min(PARTING_RATE, 0.5f / seconds);
    glm::mat2 weights(1);
    Vec2 parting;
    float holdUp = 0;
    for (const Entry* other : std::span(near).first(count)) {
        const Vec3 offset(body.position.x - other->position.x, 0, body.position.z - other->position.y);
        const float reach = body.radius + other->radius;
        const float distance = glm::length(offset);
        const Vec3 away = distance > 1e-4f ? offset / distance : PartingOfTwins(self, other->body);
        const float overlap = reach - distance;
        const float depth = overlap / (2 * std::min(body.radius, other->radius) + 1e-4f);
        const Vec3& otherVelocity = _velocities[static_cast<std::size_t>(other->body)];
        const Vec2 normal(away.x, away.z);
        weights += FIRMNESS * depth * glm::outerProduct(normal, normal);
        parting += FIRMNESS * depth * (glm::dot(otherVelocity, away) + overlap * partingRate) * normal;

        if (const float ahead = -glm::dot(away, heading); ahead > 0) {
            holdUp += depth * ahead * ahead * Math::Clamp01(1 - glm::dot(otherVelocity, heading) / wishedSpeed);
        }
    }
    const Vec2 velocity = glm::inverse(weights) * (Vec2(wish.x, wish.z) / (1 + PATIENCE * holdUp) + parting);
    return {velocity.x, 0, velocity.y};
}

}  // namespace Engine
