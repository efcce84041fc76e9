#include "engine/scene/Instantiate.h"

#include <algorithm>

#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {

/// Makes the objects and the components, with no field set yet.
SceneObject& CopyShape(const SceneObject& original, Transform* parent, CopyMap& copies) {
    SceneObject& copy = SceneManager::Get().CreateDormant({}, original.GetTransform().GetType(), parent);
    copies.emplace(&original, &copy);
    copies.emplace(&original.GetTransform(), &copy.GetTransform());
    for (const auto& component : original.Components().subspan(1)) {
        copies.emplace(component.get(), &copy.AddComponent(component->GetType()));
    }
    for (const Transform* child : original.GetTransform().Children()) {
        CopyShape(child->GetSceneObject(), &copy.GetTransform(), copies);
    }
    return copy;
}

void CopyFields(const SceneObject& original, SceneObject& copy, const CopyMap& copies) {
    TypeOf<SceneObject>().CopyFields(&original, &copy, copies);
    for (std::size_t i = 0; i < original.Components().size(); ++i) {
        const Component& from = *original.Components()[i];
        Component& to = *copy.Components()[i];
        from.GetType().CopyFields(InstanceOf(from), InstanceOf(to), copies);
        to.SetEnabled(from.Enabled());
    }
    const Transform& from = original.GetTransform();
    copy.GetTransform().SetLocalRotation(from.LocalRotation());  // Exactly, not by way of its angles.
    for (int i = 0; i < from.ChildCount(); ++i) {
        CopyFields(from.GetChild(i).GetSceneObject(), copy.GetTransform().GetChild(i).GetSceneObject(), copies);
    }
}

}  // namespace

SceneObject& InstantiateInactive(const SceneObject& original, const Placement& placement) {
    CopyMap copies;
    SceneObject& copy = CopyShape(original, nullptr, copies);
    CopyFields(original, copy, copies);
    copy.SetActive(false);
    SceneManager::Get().Place(copy, placement.parent);
    if (placement.position) copy.GetTransform().SetPosition(*placement.position);
    if (placement.rotation) copy.GetTransform().SetRotation(*placement.rotation);
    return copy;
}

SceneObject& InstantiateObject(const SceneObject& original, const Placement& placement) {
    SceneObject& copy = InstantiateInactive(original, placement);
    copy.SetActive(original.ActiveSelf());
    return copy;
}

Component& Detail::Counterpart(const Component& original, SceneObject& copy) {
    const auto components = original.GetSceneObject().Components();
    const auto place = std::ranges::find(components, &original, &std::unique_ptr<Component>::get) - components.begin();
    if (place >= std::ssize(copy.Components()) || &copy.Components()[place]->GetType() != &original.GetType()) {
        throw InvalidCastError(copy.Name() + " has lost its " + original.GetType().Name);
    }
    return *copy.Components()[place];
}

}  // namespace Engine
