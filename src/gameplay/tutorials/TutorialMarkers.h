#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/render/LineRenderer.h"
#include "frame/Prelude.h"

namespace Managements::Gameplay::Tutorial {

/// Hovers over a target, and hides when that has left the world.
class TutorialArrow final : public Component {
public:
    static void Describe(TypeBuilder<TutorialArrow>& type);

    void Show(Ref<Transform> target);
    void Hide() { GetSceneObject().SetActive(false); }

private:
    void LateUpdate() override;

    Vec3 _offset;
    Ref<Transform> _target;
};

/// A line along the walkable way between two things, which fades in over a second.
class TutorialPathTemplate final : public Component, public IInitializable {
public:
    static void Describe(TypeBuilder<TutorialPathTemplate>& type);

    void Initialize(IServiceProvider& services) override;
    void Show(Ref<Transform> source, Ref<Transform> target);
    void Hide();

private:
    void UpdatePath();
    void SetAlpha(float alpha);

    Ref<Engine::LineRenderer> _lineRenderer;
    float _yOfsset = 0;  ///< The line's height above the ground.

    IUpdateTask* _updateTask = nullptr;
    Ref<Transform> _source;
    Ref<Transform> _target;
    Engine::NavMeshPath _path;
    int _areaFromName = 0;
    Color _color;
    float _colorAlpha = 0;
};

}  // namespace Managements::Gameplay::Tutorial
