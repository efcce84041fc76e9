/*
 * Turns the JSON and number arrays of a glTF file into a Model. Nodes are sorted into the skeleton
 * first, and _nodeIndices then translates each later mention of a node by the skin, the parts and
 * the clips. Everything with a direction is mirrored in x on its way in, and triangles are turned
 * over to match. Bad input ends the reading through Fail or Expect, so no half-read model gets
 * out.
 */
#include "engine/render/ModelReader.h"

#include <cmath>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GlbFile.h"

namespace Engine {

namespace {

// Takes (2, 3, 4) to (-2, 3, 4). The fourth 1 lets it multiply animation keys, which have four
// numbers.
constexpr Vec4 MIRROR_POINT{-1, 1, 1, 1};
// For quaternions in glTF's order x, y, z, w. A mirror in x leaves a turn about x as it is and
// reverses turns about y and z, so 90 degrees about y become -90.
constexpr Vec4 MIRROR_ROTATION{1, -1, -1, 1};

// Rounds to the nearest byte, so 0.5 gives 128, and clamps first, so that a value outside 0 to 1
// cannot wrap around.
std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(std::lround(Math::Clamp01(share) * 255)); }

// Runs for each channel of each vertex, so the costly curve is worked out once, on the first call,
// for 4096 steps. Linear 0.5 picks entry 2048, which holds 188.
std::uint8_t ToSrgbByte(float linear) {
    constexpr int steps = 4095;
    static const auto table = [] {
        std::array<std::uint8_t, steps + 1> bytes{};
        for (int i = 0; i <= steps; ++i) bytes[i] = ToByte(glm::convertLinearToSRGB(Vec3(i) / Vec3(steps)).x);
        return bytes;
    }();
    return table[std::lround(Math::Clamp01(linear) * steps)];
}

// The type of the default decides how the member is read: a roughness needs 1.0f, since a plain 1
// would read an integer.
template <class T>
T ValueOr(const JsonReader& object, std::string_view key, T value) {
    if (object.Has(key)) Codec<T>::Read(object.Member(key), value);
    return value;
}

// The defaults are what a primitive without a material gets: white, without gloss or glow.
struct Finish {
    Vec4 color{1};
    float gloss = 0;
    float glow = 0;
};

class ModelReader {
public:
    explicit ModelReader(std::string_view bytes) : _file(bytes) {}

    // The order matters. The skin and clips look nodes up in _nodeIndices, and the parts need the
    // resolved nodes as well as the number of joints, to check influences. The skeleton is moved
    // out at the end, so a reader reads only once.
    std::unique_ptr<Model> Read() {
        const JsonReader nodes = _file.Root().Member("nodes");
        ReadNodes(nodes);
        if (_file.Count("skins") > 0) ReadSkin(_file.Root().Member("skins"));
        std::vector<Model::Part> parts = ReadParts(nodes);
        std::vector<SkeletalClip> clips;
        for (std::size_t i = 0; i < _file.Count("animations"); ++i) {
            clips.push_back(ReadClip(_file.Root().Member("animations")[i]));
        }
        return std::make_unique<Model>(std::move(parts), std::move(_skeleton), std::move(clips));
    }

private:
    /// Orders them so that parents come before their children.
    void ReadNodes(const JsonReader& nodes) {
        std::vector<std::vector<std::size_t>> children(nodes.Size());
        std::vector<int> parents(nodes.Size(), -1);
        for (std::size_t i = 0; i < nodes.Size(); ++i) {
            const JsonReader node = nodes[i];
            for (std::size_t n = 0; node.Has("children") && n < node.Member("children").Size(); ++n) {
                const std::size_t child = _file.Index("nodes", node.Member("children")[n]);
                // The exchange stores the new parent and returns the old one, which is -1 until a
                // node is first claimed. A child listed twice by the same parent fails too.
                if (std::exchange(parents[child], static_cast<int>(i)) >= 0) node.Fail("a child has two parents");
                children[i].push_back(child);
            }
        }

        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < nodes.Size(); ++i) {
            if (parents[i] < 0) order.push_back(i);
        }
        _nodeIndices.resize(nodes.Size());
        // The list grows while it is walked, roots first and then their children, so it is indexed
        // anew each time instead of held by iterator. If node 0 is a child of 2, and 1 and 2 are
        // roots, the order is 1, 2, 0 and _nodeIndices becomes 2, 0, 1.
        for (std::size_t i = 0; i < order.size(); ++i) {
            const std::size_t source = order[i];
            _nodeIndices[source] = static_cast<int>(i);
            AddNode(nodes[source], parents[source] < 0 ? -1 : _nodeIndices[parents[source]]);
            order.insert(order.end(), children[source].begin(), children[source].end());
        }
        // Every node on a cycle has a parent, so none is reached from a root, and the order falls
        // short.
        if (order.size() != nodes.Size()) nodes.Fail("a node is its own ancestor");
    }

    // Nodes and rest poses are appended together, so that one index fits both. The parent must
    // have been added before.
    void AddNode(const JsonReader& node, int parent) {
        if (node.Has("matrix")) node.Fail("expected translation, rotation and scale in place of a matrix");
        const Vec4 rotation = ValueOr(node, "rotation", Vec4(0, 0, 0, 1)) * MIRROR_ROTATION;
        _skeleton.nodes.push_back({ValueOr(node, "name", std::string()), parent});
        // The quaternion's constructor takes w first, unlike glTF. Scale needs no mirroring, as
        // stretching along an axis looks the same from both sides.
        _skeleton.restPose.push_back({ValueOr(node, "translation", Vec3()) * Vec3(MIRROR_POINT),
                                      Quat(rotation.w, rotation.x, rotation.y, rotation.z),
                                      ValueOr(node, "scale", Vec3(1))});
    }

    // Works only once ReadNodes has filled the table.
    int NodeOf(const JsonReader& index) const { return _nodeIndices[_file.Index("nodes", index)]; }

    void ReadSkin(const JsonReader& skins) {
        if (skins.Size() > 1) skins.Expect("one skin");
        const JsonReader skin = skins[0];
        const JsonReader joints = skin.Member("joints");
        if (joints.Size() > Skeleton::MAX_JOINTS) joints.Fail("too many joints");
        const std::vector<float> binds = _file.Numbers(skin.Member("inverseBindMatrices"), 16);
        if (binds.size() < joints.Size() * 16) skin.Fail("a joint has no inverse bind matrix");
        // A mirror undoes itself, so one on each side carries a matrix from the file's space to
        // the game's: a shift of 2 along x becomes -2, while a scale stays as it was.
        const Mat4 mirror = Math::Compose({}, {}, MIRROR_POINT);
        for (std::size_t i = 0; i < joints.Size(); ++i) {
            _skeleton.joints.push_back({NodeOf(joints[i]), mirror * glm::make_mat4(&binds[i * 16]) * mirror});
        }
    }

    std::vector<Model::Part> ReadParts(const JsonReader& nodes) const {
        std::vector<Mat4> matrices;
        _skeleton.Resolve(_skeleton.restPose, matrices);
        // Each mesh is read once, even if several nodes show it; their parts share it.
        std::vector<std::shared_ptr<Mesh>> meshes;
        for (std::size_t i = 0; i < _file.Count("meshes"); ++i) {
            meshes.push_back(ReadMesh(_file.Root().Member("meshes")[i]));
        }

        std::vector<Model::Part> parts;
        for (std::size_t i = 0; i < nodes.Size(); ++i) {
            if (!nodes[i].Has("mesh")) continue;
            const std::shared_ptr<Mesh>& mesh = meshes[_file.Index("meshes", nodes[i].Member("mesh"))];
            // The joints alone place a skinned mesh, and glTF ignores the transform of its node.
            // Others take the node's matrix, looked up by the skeleton's order since i counts in
            // the file's.
            const Mat4 transform = mesh->IsSkinned() ? Mat4() : matrices[_nodeIndices[i]];
            parts.push_back({mesh, transform, mesh->GetBounds().Transformed(transform)});
        }
        return parts;
    }

    // All primitives go into one mesh. Their materials can differ nonetheless, because each vertex
    // carries its own finish.
    std::shared_ptr<Mesh> ReadMesh(const JsonReader& mesh) const {
        Mesh::Data data;
        const JsonReader primitives = mesh.Member("primitives");
        for (std::size_t i = 0; i < primitives.Size(); ++i) AddPrimitive(primitives[i], data);
        return std::make_shared<Mesh>(std::move(data));
    }

    void AddPrimitive(const JsonReader& primitive, Mesh::Data& data) const {
        constexpr int triangleMode = 4;
        if (ValueOr(primitive, "mode", triangleMode) != triangleMode) primitive.Fail("expected triangles");
        const JsonReader attributes = primitive.Member("attributes");
        // Indices start from 0 in each primitive, so they are shifted by the vertices already
        // there: after 100 vertices, index 3 becomes 103.
        const std::size_t first = data.vertices.size();
        AddVectors(attributes.Member("POSITION"), data.vertices);
        if (attributes.Has("NORMAL")) AddVectors(attributes.Member("NORMAL"), data.normals);
        const std::size_t count = data.vertices.size() - first;

        const Finish finish = ReadFinish(primitive);
        const std::vector<float> colors = attributes.Has("COLOR_0") ? _file.Numbers(attributes.Member("COLOR_0"), 3)
                                                                    : std::vector<float>(count * 3, 1);
        // Glow and gloss hold for the whole primitive; the loop changes only the colour. Vertex
        // and material colours are multiplied while still linear, and turned into sRGB afterwards.
        Paint paint{{}, ToByte(finish.glow), ToByte(finish.gloss)};
        for (std::size_t i = 0; i < colors.size(); i += 3) {
            for (int c = 0; c < 3; ++c) paint.color[c] = ToSrgbByte(colors[i + c] * finish.color[c]);
            data.paints.push_back(paint);
        }
        if (attributes.Has("JOINTS_0")) AddInfluences(attributes, data.influences);

        const std::vector<float> indices = _file.Numbers(primitive.Member("indices"), 1);
        if (indices.size() % 3 != 0) primitive.Fail("a triangle lacks a corner");
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            for (const float index : {indices[i], indices[i + 2], indices[i + 1]}) {  // The mirror turned it over.
                // Checked before the cast, since turning a float that does not fit into an int is
                // undefined.
                if (index < 0 || index >= static_cast<float>(count)) primitive.Fail("an index is out of range");
                data.triangles.push_back(static_cast<int>(first) + static_cast<int>(index));
            }
        }
    }

    // Serves positions and normals alike, as both change only the sign of x.
    void AddVectors(const JsonReader& accessor, std::vector<Vec3>& vectors) const {
        const std::vector<float> xyz = _file.Numbers(accessor, 3);
        for (std::size_t i = 0; i < xyz.size(); i += 3) vectors.emplace_back(-xyz[i], xyz[i + 1], xyz[i + 2]);
    }

    void AddInfluences(const JsonReader& attributes, std::vector<Influence>& influences) const {
        const std::vector<float> joints = _file.Numbers(attributes.Member("JOINTS_0"), 4);
        const std::vector<float> weights = _file.Numbers(attributes.Member("WEIGHTS_0"), 4);
        if (joints.size() != weights.size()) attributes.Fail("joints and weights differ in number");
        for (std::size_t i = 0; i < joints.size(); i += 4) {
            // The weight comes first in each pair, so that sorting puts the heaviest joint in
            // front. The skinning shader relies on this, as it stops at the first empty weight.
            std::array<std::pair<float, float>, 4> pulls;
            for (std::size_t n = 0; n < 4; ++n) pulls[n] = {weights[i + n], joints[i + n]};
            std::sort(pulls.begin(), pulls.end(), std::greater());

            Influence& influence = influences.emplace_back();
            // The bytes must add up to 255, so the heaviest joint takes what the others leave.
            // Weights 0.5, 0.3 and 0.2 give 51 for the last, 77 for the middle and 127 for the
            // first; rounding each alone would make 256. The min keeps the rest from falling below
            // 0 when the weights add up to more than 1.
            int left = 255;
            for (int n = 3; n >= 0; --n) {
                const auto [weight, joint] = pulls[n];
                // Holds for joints of no weight too. Without a skin there are no joints, so any
                // influence fails.
                if (joint < 0 || joint >= static_cast<float>(_skeleton.joints.size())) {
                    attributes.Fail("a vertex names a missing joint");
                }
                influence.joints[n] = static_cast<std::uint8_t>(joint);
                influence.weights[n] = n == 0 ? left : std::min<int>(ToByte(weight), left);
                left -= influence.weights[n];
            }
        }
    }

    Finish ReadFinish(const JsonReader& primitive) const {
        if (!primitive.Has("material")) return {};
        const JsonReader materials = _file.Root().Member("materials");
        const JsonReader material = materials[_file.Index("materials", primitive.Member("material"))];
        // Only the strongest channel of the emission counts; its hue is dropped, and the surface
        // glows in its own colour.
        const Vec3 emission = ValueOr(material, "emissiveFactor", Vec3());
        Finish finish{.glow = std::max({emission.r, emission.g, emission.b})};
        if (material.Has("pbrMetallicRoughness")) {
            const JsonReader surface = material.Member("pbrMetallicRoughness");
            finish.color = glm::clamp(ValueOr(surface, "baseColorFactor", Vec4(1)), 0.0f, 1.0f);
            // Gloss is the reverse of roughness: 0.3 gives 0.7, and a missing value gives none.
            finish.gloss = 1 - ValueOr(surface, "roughnessFactor", 1.0f);
        }
        return finish;
    }

    SkeletalClip ReadClip(const JsonReader& animation) const {
        SkeletalClip clip{ValueOr(animation, "name", std::string())};
        const JsonReader channels = animation.Member("channels");
        const JsonReader samplers = animation.Member("samplers");
        const auto lastSampler = static_cast<std::int64_t>(samplers.Size()) - 1;
        for (std::size_t i = 0; i < channels.Size(); ++i) {
            const JsonReader channel = channels[i];
            const JsonReader sampler = samplers[channel.Member("sampler").Integer(0, lastSampler)];
            clip.tracks.push_back(ReadTrack(channel.Member("target"), sampler));
            // The clip lasts until the latest key of any track. ReadTrack refuses a track without
            // times, so back() has a key to return.
            clip.length = std::max(clip.length, clip.tracks.back().times.back());
        }
        return clip;
    }

    SkeletalClip::Track ReadTrack(const JsonReader& target, const JsonReader& sampler) const {
        using Channel = SkeletalClip::Channel;
        SkeletalClip::Track track{NodeOf(target.Member("node"))};
        // Scale keeps this neutral mirror. Translation leaves the track's channel at its default,
        // so that default must remain translation.
        Vec4 mirror(1);
        const std::string path = ValueOr(target, "path", std::string());
        if (path == "translation") {
            mirror = MIRROR_POINT;
        } else if (path == "rotation") {
            track.channel = Channel::Rotation;
            mirror = MIRROR_ROTATION;
        } else if (path == "scale") {
            track.channel = Channel::Scale;
        } else {
            // The animated weights of morph targets also end here.
            target.Fail("expected translation, rotation or scale");
        }

        track.times = _file.Numbers(sampler.Member("input"), 1);
        // Four numbers for each key, whatever the channel, so that one check and one loop serve
        // all three.
        const std::vector<float> values = _file.Numbers(sampler.Member("output"), 4);
        if (ValueOr(sampler, "interpolation", std::string("LINEAR")) != "LINEAR" || track.times.empty() ||
            values.size() != track.times.size() * 4 || !std::ranges::is_sorted(track.times)) {
            sampler.Fail("expected linear keys at rising times");
        }
        track.values.reserve(track.times.size());
        for (std::size_t i = 0; i < values.size(); i += 4) track.values.push_back(glm::make_vec4(&values[i]) * mirror);
        return track;
    }

    GlbFile _file;
    Skeleton _skeleton;
    std::vector<int> _nodeIndices;  ///< From the file's order to the skeleton's.
};

}  // namespace

std::unique_ptr<Model> ReadModel(std::string_view bytes) { return ModelReader(bytes).Read(); }

}  // namespace Engine
