/*
 * Hands the engine the health components in one call; BossResourceItem, HitFlashController and
 * ProgressBarUI have no include of their own here and come in through the other headers.
 */
#include "gameplay/health/HealthTypes.h"

#include "gameplay/health/BitingProgressBarUI.h"
#include "gameplay/health/BodyPartProgressBarUI.h"
#include "gameplay/health/HealthTextEffect.h"
#include "gameplay/health/LeaderCargo.h"
#include "gameplay/health/NpcHealth.h"
#include "gameplay/health/ProgressBarPool.h"
#include "gameplay/health/ProgressBarUIResource.h"

namespace Managements::Gameplay {

void RegisterHealthTypes() {
    Engine::RegisterTypes<BitingProgressBarUI, BodyPartProgressBarUI, BossResourceItem, HealthTextEffect,
                          HitFlashController, LeaderCargo, NpcHealth, ProgressBarPool, ProgressBarUI,
                          ProgressBarUIResource>();
}

}  // namespace Managements::Gameplay
