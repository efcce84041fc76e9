#pragma once

#include <array>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Skeleton.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// What a renderer's material and property block come to.
struct Look {
    Color tint;
    Color hitColor;
    float hitBlend = 0;
    Color outlineColor;
    float outlineThickness = 0;  ///< 0 if no outline shows.
    int stencil = 0;
    Color seeThroughColor{1, 1, 1, 0};  ///< Clear if the body does not show through what hides it.
    bool isTransparent = false;

    bool ShowsThrough() const { return seeThroughColor.a > 0 && !isTransparent; }
    /// Whether a mesh looks just as it is painted.
    bool IsPlain() const {
        return tint == Color() && hitBlend == 0 && outlineThickness == 0 && !isTransparent && !ShowsThrough();
    }
};

/// All that the renderers want drawn in one frame. It is filled anew for each, and keeps its memory.
struct DrawList {
    /// A mesh that is rigid and plain. All of these are merged.
    struct Prop {
        const Mesh* mesh;
        Mat4 localToWorld;
    };

    /// Any other mesh. The copies of one are drawn together.
    struct Body {
        const Mesh* mesh;
        Look look;
        std::size_t firstJoint;  ///< In `joints`. A rigid mesh has one.
        std::size_t jointCount;
        float depth;
    };

    struct Corner {
        Vec3 position;
        Vec2 uv;                            ///< From the picture's top left.
        std::array<std::uint8_t, 4> color;  ///< Premultiplied.
    };

    /// A see-through picture with no light on it.
    struct Quad {
        std::array<Corner, 4> corners;   ///< Bottom left, top left, bottom right, top right.
        const Sprite* sprite = nullptr;  ///< Without one it is plain colour.
        int sortingOrder = 0;
    };

    /// A soft dark ellipse on the ground.
    struct Shadow {
        Vec3 center;
        Vec3 halfWidth;
        Vec3 halfLength;
        float strength;
    };

    /// As a corner's colour. `additive` from 0 to 1 is how far it adds light instead of covering what is behind.
    static std::array<std::uint8_t, 4> Premultiply(const Color& color, float additive = 0);

    void Reset(const View& newView);
    void AddMesh(const Mesh& mesh, const Mat4& localToWorld, const Look& look);
    /// Adds a body and returns its joints, for the caller to fill with mesh-to-world matrices.
    std::span<Mat4> AddBody(const Mesh& mesh, std::size_t jointCount, const Vec3& position, const Look& look);
    /// A whole picture that reaches `right` and `up` from its centre.
    void AddPicture(const Sprite* sprite, const Vec3& center, const Vec3& right, const Vec3& up,
                    std::array<std::uint8_t, 4> color, int sortingOrder);

    View view;
    std::vector<Prop> props;
    std::vector<Body> bodies;
    std::vector<Mat4> joints;
    std::vector<Shadow> shadows;
    std::vector<Quad> quads;

    // For whoever is submitting, so that posing allocates nothing.
    std::vector<NodePose> scratchPose;
    std::vector<Mat4> scratchMatrices;
};

}  // namespace Engine
