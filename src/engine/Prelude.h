#pragma once

// The engine's everyday vocabulary, for the layers that are built on it. Everything else is spelt `Engine::Camera`.

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Delegate.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Transform.h"

using Engine::Action;
using Engine::Asset;
using Engine::Bind;
using Engine::Cast;
using Engine::Color;
using Engine::Component;
using Engine::Delegate;
using Engine::EnumName;
using Engine::Object;
using Engine::Quat;
using Engine::Ref;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::SceneObject;
using Engine::Signal;
using Engine::Task;
using Engine::Time;
using Engine::Transform;
using Engine::TypeBuilder;
using Engine::TypeInfo;
using Engine::TypeOf;
using Engine::Vec2;
using Engine::Vec3;

namespace Log = Engine::Log;
namespace Math = Engine::Math;
namespace Random = Engine::Random;
