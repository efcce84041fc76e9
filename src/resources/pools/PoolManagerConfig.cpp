/*
 * Maps the pool lists of the configuration asset onto C++ fields and reduces a template's root
 * object to the one component that is pooled. For a component or behaviour record, the template
 * has to be applied first and picks a default component. A class name, if there is one, then
 * replaces that default with another component of the same scene object.
 */
#include "resources/pools/PoolManagerConfig.h"

namespace Korvane::PoolDomain::Data {

namespace {

/// The first that the template lists; its transform if it lists none.
Component* FirstComponent(const SceneObject* root) {
    if (root == nullptr) return nullptr;
    const auto components = root->Components();
    // Index 0 holds the transform, so transform, A, B gives A, and a lone transform gives itself.
    // The list must have at least one entry.
    return components[components.size() > 1 ? 1 : 0].get();
}

// An unknown class name and a known class that the scene object lacks end in the same exception.
// `component` is dereferenced on both the search and the error path, so it must not be null.
Component& SiblingOfClass(const Ref<Component>& component, const std::string& name) {
    const TypeInfo* type = Engine::TypeRegistry::Find(name);
    Component* found = type != nullptr ? component->GetSceneObject().FindComponent(*type) : nullptr;
    if (found == nullptr) throw std::invalid_argument(fmt::format("{} has no {}", component->Name(), name));
    return *found;
}

}  // namespace

void ComponentPoolData::Describe(TypeBuilder<ComponentPoolData>& type) {
    type.Field("_poolCount", &ComponentPoolData::PoolCount, 0, MOST_IN_ADVANCE)
        .Shorthand("_component", &ComponentPoolData::SetTemplate)
        .Shorthand("_class", &ComponentPoolData::SetClass);
}

void ComponentPoolData::SetTemplate(Ref<SceneObject> root) { Component = FirstComponent(root); }
void ComponentPoolData::SetClass(const std::string& name) { Component = SiblingOfClass(Component, name); }

void BehaviourPoolData::Describe(TypeBuilder<BehaviourPoolData>& type) {
    type.Field("_poolCount", &BehaviourPoolData::PoolCount, 0, MOST_IN_ADVANCE)
        .Shorthand("_behavior", &BehaviourPoolData::SetTemplate)
        .Shorthand("_class", &BehaviourPoolData::SetClass);
}

void BehaviourPoolData::SetTemplate(Ref<SceneObject> root) { Behavior = FirstComponent(root); }
void BehaviourPoolData::SetClass(const std::string& name) { Behavior = SiblingOfClass(Behavior, name); }

void PoolManagerConfig::Describe(TypeBuilder<PoolManagerConfig>& type) {
    type.Field("_objectPoolData", &PoolManagerConfig::_objectPoolData)
        .Field("_componentPoolData", &PoolManagerConfig::_componentPoolData)
        .Field("_behaviorPoolData", &PoolManagerConfig::_behaviorPoolData)
        .Field("_classPoolData", &PoolManagerConfig::_classPoolData);
}

}  // namespace Korvane::PoolDomain::Data
