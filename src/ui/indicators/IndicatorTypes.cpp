/*
 * Registers the manager, arrow, marker, mesh target and billboard component types with the engine
 * in one call; a further type joins by extending the list.
 */
#include "ui/indicators/IndicatorTypes.h"

#include "ui/indicators/BillboardEffect.h"
#include "ui/indicators/IndicatorManager.h"
#include "ui/indicators/IndicatorTargetByMesh.h"
#include "ui/indicators/IndicatorUI.h"

namespace UI {

void RegisterIndicatorTypes() {
    Engine::RegisterTypes<Indicator::IndicatorManager, Indicator::IndicatorWorld, Indicator::IndicatorUI,
                          Managements::Gameplay::Indicator::IndicatorTargetByMesh, BillboardEffect>();
}

}  // namespace UI
