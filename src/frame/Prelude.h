#pragma once

// The engine's and the frame's everyday vocabulary, for the layers that are built on them.

#include "engine/Prelude.h"
#include "frame/container/IServiceProvider.h"
#include "frame/contracts/Enums.h"
#include "frame/contracts/ISetuppable.h"
#include "frame/events/EventExtension.h"
#include "frame/tasks/TaskServices.h"

using Common::Enums::EArea;
using Common::Enums::ECurrencyType;
using Common::Enums::ELeaderAttackState;
using Common::Enums::EResource;
using Common::Enums::ESwarmType;
using Common::Enums::EUpgradeType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension::BroadcastEvent;
using Common::Extensions::EventExtension::ListenToEvent;
using Common::Extensions::EventExtension::RemoveEventListener;
using Korvane::DependencyInjection::Abstraction::IServiceProvider;
using Korvane::EventDomain::Abstraction::IEvent;
using Korvane::TaskDomain::Abstraction::ITaskRunner;
using Korvane::TaskDomain::Abstraction::ITimerTask;
using Korvane::TaskDomain::Abstraction::IUpdateTask;
using Services::Abstraction::IInitializable;
using Services::Abstraction::ISetuppable;
