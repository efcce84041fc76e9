#include "devtools/testing/DummyAnt.h"

namespace Managements::Gameplay::Enemy {

void DummyAnt::Describe(TypeBuilder<DummyAnt>& type) { type.Field("maxHealth", &DummyAnt::_maxHealth); }

void DummyAnt::Awake() {
    _attackCounter = 0;
    _renderer = GetComponent<Engine::Renderer>();
    Paint(Color{1, 1, 1, 1});
}

void DummyAnt::TakeDamage(float /*damage*/) {
    if (++_attackCounter >= _maxHealth) {
        Destroy(GetSceneObject());
        return;
    }
    StopRoutine(_hitRoutine);
    _hitRoutine = StartRoutine(HitRoutine());
}

Routine DummyAnt::HitRoutine() {
    Paint(Color{1, 0, 0, 1});
    co_await Engine::WaitForSeconds(0.1f);
    Paint(Color{1, 1, 1, 1});
}

void DummyAnt::Paint(const Color& color) { _renderer->GetMaterial().SetColor(color); }

}  // namespace Managements::Gameplay::Enemy
