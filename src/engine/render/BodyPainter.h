#pragma once

#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/MeshShaders.h"

namespace Engine {

/// Draws the copies of a mesh in one instanced call, whatever their poses, tints and flashes: those go into a texture.
class BodyPainter {
public:
    /// Comes first in a frame. The list must stay as it is until the others have run.
    void Prepare(const DrawList& list);
    /// Bodies that show through come after everything else that is opaque, so that what they mark in the stencil is
    /// what shows of them.
    void PaintOpaque(bool showingThrough) const;
    void PaintOutlines() const;
    /// Where something else hides a body that shows through, its silhouette; once over each pixel. Blending must be on.
    void PaintSeeThrough() const;
    /// From the back to the front.
    void PaintTransparent() const;

private:
    struct UploadedMesh {
        Ref<const Mesh> mesh;
        Gl::Geometry geometry;
        int serial;
    };

    struct Entry {
        const DrawList::Body* body;
        const UploadedMesh* uploaded;
    };

    /// Neighbours in the drawing order that differ only in what the texture holds.
    struct Run {
        Entry first;
        int firstTexel;
        int count;
    };

    const UploadedMesh& Upload(const Mesh& mesh);
    void AppendTexels(const DrawList::Body& body);
    void UploadTexels();
    void Draw(const Gl::Program& program, const Run& run) const;

    Gl::Program _bodies = MeshShaders::Bodies();
    Gl::Program _outlines = MeshShaders::Outlines();
    Gl::Program _silhouettes = MeshShaders::Silhouettes();
    std::unordered_map<const Mesh*, UploadedMesh> _meshes;
    int _uploadCount = 0;
    std::optional<Gl::Texture> _texture;

    const DrawList* _list = nullptr;
    std::vector<Entry> _entries;
    std::vector<Run> _runs;
    std::vector<Vec4> _texels;
};

}  // namespace Engine
