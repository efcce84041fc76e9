#include "engine/assets/TreeReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ranges>

#include "engine/assets/Resources.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

Transform* FindNearest(std::span<Transform* const> top, std::string_view name, std::string_view place) {
    std::vector<Transform*> level(top.begin(), top.end());
    while (!level.empty()) {
        const auto count = std::ranges::count(level, name, &Transform::Name);
        if (count > 1) {
            throw ContentError(
                fmt::format("{}: {} objects are named \"{}\"; lead with a parent's name", place, count, name));
        }
        if (count == 1) return *std::ranges::find(level, name, &Transform::Name);
        std::vector<Transform*> below;
        for (const Transform* transform : level) std::ranges::copy(transform->Children(), std::back_inserter(below));
        level = std::move(below);
    }
    return nullptr;
}

Object* SelectAs(Object& object, const TypeInfo& wanted) {
    if (wanted.IsInstance(object)) return &object;
    const auto* sceneObject = Cast<SceneObject>(&object);
    return sceneObject != nullptr ? sceneObject->FindComponent(wanted) : nullptr;
}

TreeReader::~TreeReader() {
    for (SceneObject* root : _roots) Destroy(*root);
}

SceneObject& TreeReader::AddRoot(const Json& definition) { return Add(definition, nullptr, _file + ": "); }

std::vector<SceneObject*> TreeReader::Finish() {
    for (const Node& node : _nodes) ReadFields(node);
    return std::exchange(_roots, {});
}

SceneObject& TreeReader::Add(const Json& definition, Transform* parent, const std::string& parentPlace) {
    const JsonReader json(definition, *this);
    Place = parentPlace + "?";
    const std::string& name = json.Member("name").Text();
    Place = parentPlace + name;
    if (json.Has("extends")) Place += fmt::format(" (extends {})", json.Member("extends").Text());
    const std::string place = Place;

    const TypeInfo& transformType = json.Has("rect") ? TypeOf<RectTransform>() : TypeOf<Transform>();
    SceneObject& object = SceneManager::Get().CreateDormant(name, transformType, parent);
    if (parent == nullptr) _roots.push_back(&object);
    _nodes.push_back({&object, &definition, place});

    if (json.Has("components")) {
        json.Member("components").ForEachMember([&](const std::string& key, const JsonReader& fields) {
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
        for (const auto& field : transform.GetType().Fields) {
            if (json.Has(field->Name)) field->Read(&transform, json.Member(field->Name));
        }
    }

    if (!json.Has("components")) return;
    std::size_t index = 1;
    json.Member("components").ForEachMember([&](const std::string&, const JsonReader& fields) {
        Component& component = *node.object->Components()[index++];
        component.GetType().ReadFields(InstanceOf(component), fields, {"enabled"});
        if (fields.Has("enabled")) component.SetEnabled(fields.Member("enabled").Bool());
    });
}

Object& TreeReader::Resolve(const JsonReader& reference, const TypeInfo& wanted) {
    if (wanted.IsAsset || reference.IsObject() || reference.Text().starts_with('@')) {
        return Resources::Get().Resolve(reference, wanted);
    }
    SceneObject& object = FindObject(reference);
    Object* match = SelectAs(object, wanted);
    if (match == nullptr) reference.Fail(fmt::format("{} has no {}", object.Path(), wanted.Name));
    return *match;
}

SceneObject& TreeReader::FindObject(const JsonReader& reference) const {
    Transform* at = &_current->GetTransform();
    const std::string place = reference.Place();
    bool isFirstStep = true;
    for (const auto part : std::views::split(std::string_view(reference.Text()), '/')) {
        const std::string_view step(part.begin(), part.end());
        if (step == "..") {
            at = at->Parent();
        } else if (step != ".") {
            // The first name is looked for in ever wider circles, so a nested template finds its own objects first.
            Transform* found = FindNearest(at->Children(), step, place);
            for (Transform* scope = at; isFirstStep && found == nullptr && scope->Parent();) {
                scope = scope->Parent();
                found = FindNearest(scope->Children(), step, place);
            }
            if (isFirstStep && found == nullptr) {
                std::vector<Transform*> roots;
                roots.reserve(_roots.size());
                for (const SceneObject* root : _roots) roots.push_back(&root->GetTransform());
                found = FindNearest(roots, step, place);
            }
            at = found;
        }
        if (at == nullptr) break;
        isFirstStep = false;
    }
    if (at == nullptr || isFirstStep) reference.Fail(fmt::format("there is no object \"{}\"", reference.Text()));
    return at->GetSceneObject();
}

}  // namespace Engine
