#pragma once

// What the swarm works with from other folders, under short names.

#include "frame/Prelude.h"
#include "frame/contracts/IAudioEffect.h"
#include "gameplay/enemies/IEnemy.h"
#include "gameplay/health/NpcHealth.h"
#include "gameplay/progression/ISwarmService.h"
#include "gameplay/swarm/IAnt.h"
#include "gameplay/world/Collectable.h"
#include "gameplay/world/ILocationService.h"
#include "resources/pools/IPool.h"
#include "services/vibration/IVibrationService.h"

namespace Managements::Gameplay::Swarm {

using Common::Enums::ESwarmAudio;
using Korvane::PoolDomain::Abstraction::IPool;
using Services::Abstraction::IEnemy;
using Services::Abstraction::ILocationService;
using Services::Abstraction::Ant::IAnt;
using Services::Abstraction::Audio::IAudioEffect;
using Services::Abstraction::Swarm::ISwarmService;
using Services::Abstraction::Vibrate::IVibrationService;
using Services::Core::Gameplay::Swarm::SwarmStats;

}  // namespace Managements::Gameplay::Swarm
