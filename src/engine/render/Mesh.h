#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Bounds.h"

namespace Engine {

/// What a vertex is painted with, each from 0 to 255.
struct Paint {
    std::array<std::uint8_t, 3> color{255, 255, 255};  ///< sRGB.
    std::uint8_t glow = 0;                             ///< The share that needs no light.
    std::uint8_t gloss = 0;

    std::array<std::uint8_t, 4> ColorAndGlow() const { return {color[0], color[1], color[2], glow}; }
    float GlossShare() const { return static_cast<float>(gloss) / 255; }
};

/// The joints that move a vertex, the heaviest first. The weights add up to 255.
struct Influence {
    std::array<std::uint8_t, 4> joints{};
    std::array<std::uint8_t, 4> weights{};
};

/// Triangles, which never change once made. One faces along cross(b - a, c - a): from the front it runs clockwise.
/// In content it is `{"type": "Mesh", "vertices": [...], "triangles": [...]}`.
class Mesh final : public Asset {
public:
    struct Data {
        std::vector<Vec3> vertices;
        std::vector<int> triangles;         ///< Three vertex indices for each.
        std::vector<Vec3> normals;          ///< Calculated from the triangles if left empty.
        std::vector<Paint> paints;          ///< Matt white if left empty.
        std::vector<Influence> influences;  ///< Empty unless it is skinned.
    };

    static void Describe(TypeBuilder<Mesh>& type);
    void OnLoaded() override;

    Mesh() = default;
    /// Throws `std::invalid_argument` if the lists do not fit each other.
    explicit Mesh(Data data);
    Mesh(std::vector<Vec3> vertices, std::vector<int> triangles)
        : Mesh(Data{std::move(vertices), std::move(triangles)}) {}

    const std::vector<Vec3>& Vertices() const { return _vertices; }
    const std::vector<int>& Triangles() const { return _triangles; }
    const std::vector<Vec3>& Normals() const { return _normals; }
    const std::vector<Paint>& Paints() const { return _paints; }
    const std::vector<Influence>& Influences() const { return _influences; }
    const Bounds& GetBounds() const { return _bounds; }

    bool IsSkinned() const { return !_influences.empty(); }
    /// Whether any of it shows a highlight.
    bool IsGlossy() const { return _isGlossy; }

private:
    void Complete();
    void CalculateNormals();

    std::vector<Vec3> _vertices;
    std::vector<int> _triangles;
    std::vector<Vec3> _normals;
    std::vector<Paint> _paints;
    std::vector<Influence> _influences;
    Bounds _bounds;
    bool _isGlossy = false;
};

}  // namespace Engine
