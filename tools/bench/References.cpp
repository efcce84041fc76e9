/*
 * Builds the bare workloads that the game's timings are divided by: a Detour crowd walking on a
 * flat field, and a single grid of triangles drawn with plain GL. The crowd is timed in processor
 * time and its set-up is left out, while the frame is timed on the real clock up to the point
 * where GL has finished. Both are made to do real work, since a reference that idled would make
 * the game look slow beside it. Median then reduces a series of timings to one figure.
 */
#include "References.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "engine/platform/Window.h"
#include "engine/render/Gl.h"

namespace Bench {

namespace {

using Engine::Vec3;

template <class Clock>
double MillisecondsSince(typename Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The field is as large as the garden's baked mesh, in cells of a fifth of a unit.
constexpr float CELL = 0.2f;
// At 0.2 units a cell, 400 by 600 cells make a field of 80 by 120 units.
constexpr unsigned short FIELD_X = 400;
constexpr unsigned short FIELD_Z = 600;
constexpr unsigned short NONE = 0xffff;

/// A flat field of one polygon.
std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> MakeField() {
    // The corners are given in cells, as x, y and z, and Detour scales them by `cs` and `ch`.
    const unsigned short vertices[] = {0, 0, 0, 0, 0, FIELD_Z, FIELD_X, 0, FIELD_Z, FIELD_X, 0, 0};
    // The first six entries are vertex indices and the last six are the neighbours across each
    // edge. NONE fills the two unused corners and marks every edge as a border.
    const unsigned short polygon[] = {0, 1, 2, 3, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE};
    // The flag must not be zero, because Detour's default filter passes only polygons that share a
    // bit with its include flags.
    const unsigned short flags = 1;
    const unsigned char area = 0;

    dtNavMeshCreateParams params{};
    params.verts = vertices;
    params.vertCount = 4;
    params.polys = polygon;
    params.polyFlags = &flags;
    params.polyAreas = &area;
    params.polyCount = 1;
    params.nvp = 6;
    params.bmax[0] = FIELD_X * CELL;
    params.bmax[1] = 1;
    params.bmax[2] = FIELD_Z * CELL;
    params.walkableHeight = 0.5f;
    params.walkableRadius = 0.2f;
    params.walkableClimb = 0.2f;
    params.cs = CELL;
    params.ch = CELL;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh(dtAllocNavMesh(), dtFreeNavMesh);
    // DT_TILE_FREE_DATA makes the mesh the owner of `data`, so it is freed together with the tile.
    if (!dtCreateNavMeshData(&params, &data, &size) || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        throw std::runtime_error("The crowd's field cannot be made");
    }
    return mesh;
}

}  // namespace

// Takes a copy because nth_element reorders it. An even count gives the upper of the two middle
// values: for 4, 1, 3, 2 the index is 2 and the result 3. No values give 0.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

double CrowdUpdateMilliseconds(int agents) {
    // Declared before the crowd, so that it is destroyed after the crowd that refers to it.
    const auto mesh = MakeField();
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd(dtAllocCrowd(), dtFreeCrowd);
    if (!crowd->init(agents, 0.6f, mesh.get())) throw std::runtime_error("The crowd cannot be made");

    // Ants of a swarm: a crowd that mills about in a clearing twenty units wide, each walking to goals of its own.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(30, 50);
    // x lies between 30 and 50 and z between 50 and 70, well inside the field.
    const auto somewhere = [&] { return std::array{across(random), 0.0f, across(random) + 20}; };
    const dtNavMeshQuery& query = *crowd->getNavMeshQuery();
    const dtQueryFilter& filter = *crowd->getFilter(0);
    const float extents[] = {1, 1, 1};
    const auto goTo = [&](int agent, const std::array<float, 3>& goal) {
        dtPolyRef polygon = 0;
        float onMesh[3];
        // A move target needs a polygon and a point on it, so the goal is first snapped to the
        // mesh.
        query.findNearestPoly(goal.data(), extents, &filter, &polygon, onMesh);
        crowd->requestMoveTarget(agent, polygon, onMesh);
    };

    dtCrowdAgentParams params{};
    params.radius = 0.3f;
    params.height = 0.5f;
    params.maxAcceleration = 20;
    params.maxSpeed = 3.5f;
    params.collisionQueryRange = params.radius * 12;
    params.pathOptimizationRange = params.radius * 30;
    params.separationWeight = 2;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    std::vector<std::array<float, 3>> goals;
    for (int i = 0; i < agents; ++i) {
        const auto start = somewhere();
        // In a new crowd the agents get the indices 0, 1, 2 and so on, which lets `goals[i]`
        // belong to agent i. A full crowd returns -1.
        if (crowd->addAgent(start.data(), &params) != i) throw std::runtime_error("The crowd is full");
        goals.push_back(somewhere());
        goTo(i, goals.back());
    }

    constexpr float STEP = 1.0f / 60;
    constexpr int WARM_UP = 60;
    constexpr int MEASURED = 600;
    double total = 0;
    float walked = 0;
    for (int frame = 0; frame < WARM_UP + MEASURED; ++frame) {
        const auto start = WorkClock::now();
        crowd->update(STEP, nullptr);
        // The first 60 frames, one second of walking, are left out while the agents get up to
        // speed. New goals are handed out after the clock is read, so only `update` is timed.
        if (frame >= WARM_UP) total += MillisecondsSince<WorkClock>(start);

        for (int i = 0; i < agents; ++i) {
            const dtCrowdAgent& agent = *crowd->getAgent(i);
            walked += dtVlen(agent.vel) * STEP;
            // The distance is squared, so 0.25 means within half a unit of the goal.
            if (dtVdist2DSqr(agent.npos, goals[i].data()) < 0.25f) {
                goals[i] = somewhere();
                goTo(i, goals[i]);
            }
        }
    }
    // Agents that stood still would cost far less than a swarm.
    if (walked < static_cast<float>(agents) * 10) throw std::runtime_error("The crowd did not move");
    return total / MEASURED;
}

BareFrame::BareFrame(int triangles, bool isMultisampled)
    : _program(
          "layout(location = 0) in vec3 position;\n"
          "out float shade;\n"
          "void main() { shade = 0.5 + 0.5 * position.z; gl_Position = vec4(position.xy, position.z, 1); }\n",
          "in float shade;\n"
          "out vec4 color;\n"
          "void main() { color = vec4(shade * vec3(0.6, 0.8, 0.4), 1); }\n"),
      _grid(sizeof(Vec3), {{3, GL_FLOAT, 0, false}}),
      _viewport(Engine::Window::Current()->Viewport()) {
    // A grid over the whole frame, its cells twice as tall as wide, as many as make that many triangles.
    const int columns = std::max(1, static_cast<int>(std::sqrt(triangles / 4.0)));
    // For 80000 triangles this gives 141 columns and 283 rows, which make 79806 triangles. The
    // lower bound of 1 keeps a tiny count from giving an empty grid.
    const int rows = std::max(1, triangles / 2 / columns);
    std::vector<Vec3> vertices;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const float x = 2.0f * static_cast<float>(column) / static_cast<float>(columns) - 1;
            const float y = 2.0f * static_cast<float>(row) / static_cast<float>(rows) - 1;
            // The depth stays within 0.5 either side of zero, so nothing is clipped and the shade
            // runs from 0.25 to 0.75.
            vertices.emplace_back(x, y, 0.5f * std::sin(3 * x + 2 * y));
        }
    }
    std::vector<std::uint32_t> indices;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto corner = static_cast<std::uint32_t>(row * (columns + 1) + column);
            const auto above = corner + static_cast<std::uint32_t>(columns + 1);
            // Two triangles a cell, both wound counter-clockwise, sharing the edge from `corner +
            // 1` to `above`.
            indices.insert(indices.end(), {corner, corner + 1, above, above, corner + 1, above + 1});
        }
    }
    _grid.Upload<Vec3>(vertices, indices);
    _indexCount = indices.size();
    if (isMultisampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Sized by the viewport's far corner, so that a viewport that does not start at zero still
        // fits inside.
        _target.emplace(glm::ivec2(_viewport.Max()));
    }
}

double BareFrame::Draw() const {
    // The software renderer draws on threads of its own, and waits for them: this is the real clock's time.
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (_target) _target->Bind();
    glViewport(static_cast<GLint>(_viewport.min.x), static_cast<GLint>(_viewport.min.y),
               static_cast<GLsizei>(_viewport.size.x), static_cast<GLsizei>(_viewport.size.y));
    glEnable(GL_DEPTH_TEST);
    // glClear obeys the depth mask, so writing has to be on before the depth buffer is cleared.
    glDepthMask(GL_TRUE);
    glClearColor(0.6f, 0.8f, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _program.Use();
    _grid.Draw(0, _indexCount);
    if (_target) _target->Resolve();
    // Waits until the drawing is done; without it the clock could stop when the commands are
    // merely queued.
    glFinish();
    return MillisecondsSince<Clock>(start);
}

}  // namespace Bench
