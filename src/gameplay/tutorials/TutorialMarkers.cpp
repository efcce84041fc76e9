/*
 * Keeps two markers in step with things that move: an arrow above a target and a line along the
 * navigation mesh. Show stores what to follow and activates the marker's object, then a repeated
 * update refreshes its position or line. Both updates hide the marker once the target is gone or
 * inactive, so a caller need not watch for that.
 */
#include "gameplay/tutorials/TutorialMarkers.h"

namespace Managements::Gameplay::Tutorial {

namespace NavMesh = Engine::NavMesh;

namespace {

/// An item that has gone back to its pool still exists.
bool IsInTheWorld(const Transform* target) { return target != nullptr && target->GetSceneObject().ActiveInHierarchy(); }

}  // namespace

void TutorialArrow::Describe(TypeBuilder<TutorialArrow>& type) { type.Field("_offset", &TutorialArrow::_offset); }

void TutorialArrow::Show(Ref<Transform> target) {
    _target = target;
    // Placed before it is activated, so it does not appear first at the previous target.
    GetTransform().SetPosition(_target->Position() + _offset);
    GetSceneObject().SetActive(true);
}

void TutorialArrow::LateUpdate() {
    IsInTheWorld(_target) ? GetTransform().SetPosition(_target->Position() + _offset) : Hide();
}

void TutorialPathTemplate::Describe(TypeBuilder<TutorialPathTemplate>& type) {
    type.Field("_lineRenderer", &TutorialPathTemplate::_lineRenderer)
        .Field("_yOfsset", &TutorialPathTemplate::_yOfsset);
}

void TutorialPathTemplate::Initialize(IServiceProvider& services) {
    _updateTask = services.GetService<IUpdateTask>();
    _areaFromName = NavMesh::MaskOf(NavMesh::WALKABLE);
    // Taken once as the base colour for both ends of the line; SetAlpha replaces only its alpha.
    _color = _lineRenderer->StartColor();
}

void TutorialPathTemplate::Show(Ref<Transform> source, Ref<Transform> target) {
    // Drops an earlier registration, so a repeated Show does not register the update twice. It
    // also clears the target, so it must come before the assignments.
    Hide();
    _source = source;
    _target = target;
    SetAlpha(0);
    _updateTask->RegisterFixedUpdateTask({this, &TutorialPathTemplate::UpdatePath});
    GetSceneObject().SetActive(true);
}

void TutorialPathTemplate::Hide() {
    _updateTask->UnRegisterFixedUpdateTask({this, &TutorialPathTemplate::UpdatePath});
    _target = nullptr;
    GetSceneObject().SetActive(false);
}

void TutorialPathTemplate::UpdatePath() {
    if (!IsInTheWorld(_target)) return Hide();
    // With steps of 0.02 seconds the line is opaque after 50 updates, and the cap holds it at 1.
    SetAlpha(std::min(_colorAlpha + Time::DeltaTime(), 1.0f));

    // Without a path the line keeps its last points, and the next update tries again.
    if (!NavMesh::CalculatePath(_source->Position(), _target->Position(), _areaFromName, _path)) return;
    // A line needs two points, so a shorter path becomes a straight line from source to target.
    if (_path.Corners.size() < 2) _path.Corners = {_source->Position(), _target->Position()};
    for (Vec3& corner : _path.Corners) corner.y += _yOfsset;
    _lineRenderer->SetPositions(_path.Corners);
}

void TutorialPathTemplate::SetAlpha(float alpha) {
    _colorAlpha = alpha;
    _lineRenderer->SetStartColor(_color.WithAlpha(alpha));
    _lineRenderer->SetEndColor(_color.WithAlpha(alpha));
}

}  // namespace Managements::Gameplay::Tutorial
