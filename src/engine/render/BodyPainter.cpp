/*
 * Draws bodies, meshes with a look or joints of their own, in instanced OpenGL calls. Prepare
 * uploads new meshes, sorts the bodies, gathers neighbours that can share a call into runs, and
 * writes their colours and joints into a texture. The painting methods then walk the same runs and
 * pick those of their pass. PaintOpaque leaves marks in the stencil that PaintOutlines and
 * PaintSeeThrough test, so it has to run before them.
 */
#include "engine/render/BodyPainter.h"

#include <bit>

namespace Engine {

namespace {

using MeshShaders::BODY_TEXTURE_WIDTH;

// Goes to the graphics card as it lies in memory, so the attribute list in ToGeometry must match
// its types and offsets.
struct Vertex {
    Vec3 position;
    std::array<std::uint8_t, 4> paint;
    Vec4 normalAndGloss;
    Influence influence;
};

Gl::Geometry ToGeometry(const Mesh& mesh) {
    // All the weight lies on the first joint, so a rigid mesh is drawn like a skinned one that has
    // a single matrix.
    const Influence rigid{{}, {255, 0, 0, 0}};
    std::vector<Vertex> vertices;
    for (std::size_t i = 0; i < mesh.Vertices().size(); ++i) {
        const Paint& paint = mesh.Paints()[i];
        vertices.push_back({mesh.Vertices()[i], paint.ColorAndGlow(), Vec4(mesh.Normals()[i], paint.GlossShare()),
                            mesh.IsSkinned() ? mesh.Influences()[i] : rigid});
    }
    Gl::Geometry geometry(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                           {4, GL_UNSIGNED_BYTE, offsetof(Vertex, paint)},
                                           {4, GL_FLOAT, offsetof(Vertex, normalAndGloss)},
                                           {4, GL_UNSIGNED_BYTE, offsetof(Vertex, influence.joints), false},
                                           {4, GL_UNSIGNED_BYTE, offsetof(Vertex, influence.weights)}});
    geometry.Upload<Vertex>(vertices, std::vector<std::uint32_t>(mesh.Triangles().begin(), mesh.Triangles().end()));
    return geometry;
}

/// Marks in the stencil what a body that shows through covers. Outline groups take the other bits.
constexpr GLuint SEE_THROUGH_BIT = 0x80;
constexpr GLuint OUTLINE_BITS = 0x7F;

/// What the bodies of one call must share, besides their mesh.
auto StateOf(const DrawList::Body& body) {
    // The first four values choose the passes and the stencil state. The joint count is here
    // because Draw sets one distance between bodies for the whole run.
    return std::tuple(body.look.isTransparent, body.look.outlineThickness > 0, body.look.stencil,
                      body.look.ShowsThrough(), body.jointCount);
}

}  // namespace

void BodyPainter::Prepare(const DrawList& list) {
    _list = &list;
    // Must come before Upload: a new mesh could lie at the address of one that is gone, and would
    // be given its geometry.
    std::erase_if(_meshes, [](const auto& known) { return !known.second.mesh; });
    _entries.clear();
    // Entries point into the map. Adding to an unordered_map does not move its elements, so later
    // uploads leave these pointers valid.
    for (const DrawList::Body& body : list.bodies) _entries.push_back({&body, &Upload(*body.mesh)});
    // Opaque bodies come first, grouped by mesh and state for long runs, the nearest first within
    // each group. Transparent ones follow from far to near, and the mesh only settles ties: depths
    // of 2, 9 and 5 sort as -9, -5, -2.
    std::ranges::sort(_entries, {}, [](const Entry& entry) {
        const DrawList::Body& body = *entry.body;
        const bool isTransparent = body.look.isTransparent;
        return std::tuple(isTransparent, isTransparent ? -body.depth : 0, entry.uploaded->serial, StateOf(body),
                          body.depth);
    });

    _runs.clear();
    _texels.clear();
    for (const Entry& entry : _entries) {
        if (_runs.empty() || _runs.back().first.uploaded != entry.uploaded ||
            StateOf(*_runs.back().first.body) != StateOf(*entry.body)) {
            // The start is noted before AppendTexels adds this body's texels.
            _runs.push_back({entry, static_cast<int>(_texels.size()), 0});
        }
        ++_runs.back().count;
        AppendTexels(*entry.body);
    }
    UploadTexels();
}

void BodyPainter::PaintOpaque(bool showingThrough) const {
    MeshShaders::Use(_bodies, _list->view);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    for (const Run& run : _runs) {
        const Look& look = run.first.body->look;
        // Transparent bodies are sorted last, so no opaque run can follow.
        if (look.isTransparent) break;
        if (look.ShowsThrough() != showingThrough) continue;
        // A stencil of 3 on a body that shows through makes the mark 0x83. With a mark of 0 the
        // test is off, and then nothing is written to the stencil.
        const GLuint mark = static_cast<GLuint>(look.stencil) | (look.ShowsThrough() ? SEE_THROUGH_BIT : 0);
        mark != 0 ? glEnable(GL_STENCIL_TEST) : glDisable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, static_cast<GLint>(mark), 0xFF);
        Draw(_bodies, run);
    }
    glDisable(GL_STENCIL_TEST);
}

void BodyPainter::PaintOutlines() const {
    MeshShaders::Use(_outlines, _list->view);
    // Leaves only the faces that are turned away, which lie behind the body's own front.
    glCullFace(GL_FRONT);
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    for (const Run& run : _runs) {
        const Look& look = run.first.body->look;
        if (look.outlineThickness == 0 || look.isTransparent) continue;
        // An outline stays off the pixels that its own group has marked, so it does not run across
        // other bodies of that group. The mask drops the see-through bit, so 0x83 still counts as
        // group 3.
        glStencilFunc(look.stencil != 0 ? GL_NOTEQUAL : GL_ALWAYS, look.stencil, OUTLINE_BITS);
        Draw(_outlines, run);
    }
    glDisable(GL_STENCIL_TEST);
    glCullFace(GL_BACK);
}

void BodyPainter::PaintSeeThrough() const {
    const auto showsThrough = [](const Run& run) { return run.first.body->look.ShowsThrough(); };
    if (std::ranges::none_of(_runs, showsThrough)) return;
    MeshShaders::Use(_silhouettes, _list->view);
    // Only behind what is nearer, where the body itself does not show, and once: each pixel that it takes is marked.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_GREATER);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, static_cast<GLint>(SEE_THROUGH_BIT), SEE_THROUGH_BIT);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // Only this bit may be written, or the replacing would wipe out the outline groups.
    glStencilMask(SEE_THROUGH_BIT);
    for (const Run& run : _runs) {
        if (showsThrough(run)) Draw(_silhouettes, run);
    }
    // Clearing the stencil obeys this mask too, so it must be whole again before the next clear.
    glStencilMask(0xFF);
    glDisable(GL_STENCIL_TEST);
    glDepthFunc(GL_LEQUAL);
}

void BodyPainter::PaintTransparent() const {
    MeshShaders::Use(_bodies, _list->view);
    // Runs keep the sorted order, so walking them forwards paints from far to near.
    for (const Run& run : _runs) {
        if (run.first.body->look.isTransparent) Draw(_bodies, run);
    }
}

const BodyPainter::UploadedMesh& BodyPainter::Upload(const Mesh& mesh) {
    if (const auto known = _meshes.find(&mesh); known != _meshes.end()) return known->second;
    // The geometry is made once and reused for as long as the mesh lives. The serial gives the
    // sorting an order that stays the same from frame to frame.
    return _meshes.emplace(&mesh, UploadedMesh{mesh, ToGeometry(mesh), _uploadCount++}).first->second;
}

// Writes four texels of look, then three for each joint, so a body with 2 joints takes 10. The
// blend and the thickness travel as alpha. A matrix's last row is left out, as it is 0, 0, 0, 1
// for any affine one.
void BodyPainter::AppendTexels(const DrawList::Body& body) {
    const Look& look = body.look;
    _texels.push_back(look.tint.ToVec4());
    _texels.push_back(look.hitColor.WithAlpha(look.hitBlend).ToVec4());
    _texels.push_back(look.outlineColor.WithAlpha(look.outlineThickness).ToVec4());
    _texels.push_back(look.seeThroughColor.ToVec4());
    for (const Mat4& joint : std::span(_list->joints).subspan(body.firstJoint, body.jointCount)) {
        for (int row = 0; row < 3; ++row)
            _texels.emplace_back(joint[0][row], joint[1][row], joint[2][row], joint[3][row]);
    }
}

void BodyPainter::UploadTexels() {
    if (_texels.empty()) return;
    const std::size_t rows = (_texels.size() + BODY_TEXTURE_WIDTH - 1) / BODY_TEXTURE_WIDTH;
    // Whole rows are uploaded, so the last one is padded.
    _texels.resize(rows * BODY_TEXTURE_WIDTH);
    if (!_texture || _texture->Height() < static_cast<int>(rows)) {
        // Rounding up to a power of two makes new textures rare: 5 rows get a height of 8, which
        // then serves up to 8.
        _texture.emplace(BODY_TEXTURE_WIDTH, static_cast<int>(std::bit_ceil(rows)), Gl::Texture::Format::Rgba32F,
                         nullptr, Gl::Texture::Filter::Nearest);
    }
    _texture->Update(0, 0, BODY_TEXTURE_WIDTH, static_cast<int>(rows), _texels.data());
}

void BodyPainter::Draw(const Gl::Program& program, const Run& run) const {
    const DrawList::Body& body = *run.first.body;
    _texture->Bind();
    program.Set("firstTexel", run.firstTexel);
    program.Set("texelsEach", MeshShaders::LOOK_TEXELS + 3 * static_cast<int>(body.jointCount));
    run.first.uploaded->geometry.Draw(0, body.mesh->Triangles().size(), run.count);
}

}  // namespace Engine
