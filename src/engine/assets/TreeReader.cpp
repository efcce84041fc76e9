/*
 * Builds object trees from JSON and finds what their references name. `Add` creates the objects
 * and notes the JSON and place of each, then `Finish` walks these notes to read the fields. The
 * reader is itself the context of its JSON readers, so field reading calls back into `Resolve`,
 * which passes resources on to `Resources` and searches the tree for the rest, starting from
 * `_current`. Until `Finish` succeeds, the roots belong to the reader.
 */
#include "engine/assets/TreeReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ranges>

#include "engine/assets/Resources.h"
#include "engine/assets/TreeSearch.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {

/// The scene's objects as a tree to search, where two of a name at one depth are an error led by `place`.
struct SceneTree {
    std::span<SceneObject* const> roots;
    std::string_view place;

    static std::span<Transform* const> Children(const Transform& transform) { return transform.Children(); }
    static Transform* Parent(const Transform& transform) { return transform.Parent(); }
    static std::string_view Name(const Transform& transform) { return transform.Name(); }
    std::vector<Transform*> Roots() const {
        std::vector<Transform*> transforms;
        transforms.reserve(roots.size());
        for (SceneObject* root : roots) transforms.push_back(&root->GetTransform());
        return transforms;
    }
    // Lets one value serve `TreeSearch::Find` both as the tree and as the handler for several of a
    // name.
    void operator()(std::ptrdiff_t count, std::string_view name) const {
        throw ContentError(
            fmt::format("{}: {} objects are named \"{}\"; lead with a parent's name", place, count, name));
    }
};

}  // namespace

Transform* FindNearest(std::span<Transform* const> top, std::string_view name, std::string_view place) {
    // The roots stay empty, since this search begins at `top` and never asks for them.
    const SceneTree tree{{}, place};
    const auto found = TreeSearch::FindNearest<Transform>(top, name, tree);
    if (found.count > 1) tree(found.count, name);
    return found.node;
}

Object* SelectAs(Object& object, const TypeInfo& wanted) {
    if (wanted.IsInstance(object)) return &object;
    const auto* sceneObject = Cast<SceneObject>(&object);
    return sceneObject != nullptr ? sceneObject->FindComponent(wanted) : nullptr;
}

// After a successful `Finish` the list is empty and nothing is destroyed.
TreeReader::~TreeReader() {
    for (SceneObject* root : _roots) Destroy(*root);
}

SceneObject& TreeReader::AddRoot(const Json& definition) { return Add(definition, nullptr, _file + ": "); }

std::vector<SceneObject*> TreeReader::Finish() {
    for (const Node& node : _nodes) ReadFields(node);
    // Given away only after the last field is read; an exception before that leaves the roots to
    // the destructor.
    return std::exchange(_roots, {});
}

SceneObject& TreeReader::Add(const Json& definition, Transform* parent, const std::string& parentPlace) {
    const JsonReader json(definition, *this);
    // Set before the name is read, so that an error about a missing name has a place too. A child
    // "Title" of the root "Panel" in "menu.json" goes from "menu.json: Panel/?" to "menu.json:
    // Panel/Title".
    Place = parentPlace + "?";
    const std::string& name = json.Member("name").Text();
    Place = parentPlace + name;
    if (json.Has("extends")) Place += fmt::format(" (extends {})", json.Member("extends").Text());
    // A copy, because adding the children overwrites `Place`.
    const std::string place = Place;

    const TypeInfo& transformType = json.Has("rect") ? TypeOf<RectTransform>() : TypeOf<Transform>();
    SceneObject& object = SceneManager::Get().CreateDormant(name, transformType, parent);
    if (parent == nullptr) _roots.push_back(&object);
    _nodes.push_back({&object, &definition, place});

    if (json.Has("components")) {
        json.Member("components").ForEachMember([&](const std::string& key, const JsonReader& fields) {
            // JSON keys should be unique, so a suffix tells several components of one type apart:
            // "Light#2" is looked up as "Light", and a key without "#" is used whole.
            const TypeInfo* type = TypeRegistry::Find(key.substr(0, key.find('#')));
            if (type == nullptr || !type->IsComponent || !type->Constructor) fields.Fail("there is no such component");
            object.AddComponent(*type);
        });
    }
    if (json.Has("children")) {
        for (const Json& child : definition["children"]) Add(child, &object.GetTransform(), place + "/");
    }
    return object;
}

void TreeReader::ReadFields(const Node& node) {
    Place = node.place;
    _current = node.object;
    const JsonReader json(*node.definition, *this);
    Transform& transform = _current->GetTransform();

    if (json.Has("rect")) {
        TypeOf<SceneObject>().ReadFields(_current, json, {"rect", "components", "children", "extends"});
        transform.GetType().ReadFields(InstanceOf(transform), json.Member("rect"));
    } else {
        TypeOf<SceneObject>().ReadFields(_current, json,
                                         {"position", "rotation", "scale", "components", "children", "extends"});
        // Without "rect" the transform shares its JSON object with the scene object, so its fields
        // are picked one by one; reading them all at once would meet keys that are not its own.
        for (const auto& field : transform.GetType().Fields) {
            if (json.Has(field->Name)) field->Read(&transform, json.Member(field->Name));
        }
    }

    if (!json.Has("components")) return;
    // Index 0 is the transform, which was created with the object. The rest follow in the order in
    // which `Add` walked the same keys, so the first key belongs to index 1; both walks must keep
    // that order.
    std::size_t index = 1;
    json.Member("components").ForEachMember([&](const std::string&, const JsonReader& fields) {
        Component& component = *node.object->Components()[index++];
        component.GetType().ReadFields(InstanceOf(component), fields, {"enabled"});
        // Comes after the component's other fields, and through the setter.
        if (fields.Has("enabled")) component.SetEnabled(fields.Member("enabled").Bool());
    });
}

Object& TreeReader::Resolve(const JsonReader& reference, const TypeInfo& wanted) {
    // A plain name means an object of this tree only if the field wants no asset; "@models/hut"
    // asks for a template instead.
    if (wanted.IsAsset || reference.IsObject() || reference.Text().starts_with('@')) {
        return Resources::Get().Resolve(reference, wanted);
    }
    SceneObject& object = FindObject(reference);
    Object* match = SelectAs(object, wanted);
    if (match == nullptr) reference.Fail(fmt::format("{} has no {}", object.Path(), wanted.Name));
    return *match;
}

// The same text can name different objects, depending on `_current`. From "Panel/Icon", "Title" is
// searched below the icon, then below "Panel" and outward, while "../Title" is searched below
// "Panel" alone, since only a first step widens.
SceneObject& TreeReader::FindObject(const JsonReader& reference) const {
    const std::string place = reference.Place();
    const SceneTree tree{_roots, place};
    Transform* found = TreeSearch::Find(_current->GetTransform(), reference.Text(), tree, tree);
    if (found == nullptr) reference.Fail(fmt::format("there is no object \"{}\"", reference.Text()));
    return found->GetSceneObject();
}

}  // namespace Engine
