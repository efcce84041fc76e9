#pragma once

#include <string>
#include <vector>

#include "engine/core/JsonReader.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// The object itself if it is of that type, or else the first such component of a scene object, or else null.
Object* SelectAs(Object& object, const TypeInfo& wanted);

/// The shallowest object of that name among `top` and below, or null. Two at that depth are an error, led by `place`.
Transform* FindNearest(std::span<Transform* const> top, std::string_view name, std::string_view place);

/// Builds the dormant objects of a scene or a template from unfolded JSON, in two passes: first every object and
/// component, then their fields, so that a reference can point anywhere in the file. Errors throw `ContentError`;
/// unless `Finish` succeeds, the objects are destroyed again.
class TreeReader final : ReadContext {
public:
    explicit TreeReader(std::string file) : ReadContext(file, true), _file(std::move(file)) {}
    ~TreeReader() override;

    /// `definition` must live until `Finish`.
    SceneObject& AddRoot(const Json& definition);
    /// Reads the fields and returns the roots.
    std::vector<SceneObject*> Finish();

private:
    struct Node {
        SceneObject* object;
        const Json* definition;
        std::string place;
    };

    SceneObject& Add(const Json& definition, Transform* parent, const std::string& parentPlace);
    void ReadFields(const Node& node);
    Object& Resolve(const JsonReader& reference, const TypeInfo& wanted) override;
    SceneObject& FindObject(const JsonReader& reference) const;

    std::string _file;
    std::vector<Node> _nodes;
    std::vector<SceneObject*> _roots;
    SceneObject* _current = nullptr;  ///< The object whose fields are being read.
};

}  // namespace Engine
