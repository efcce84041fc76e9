#include "devtools/DevtoolsTypes.h"

#include "devtools/identity/Tester.h"
#include "devtools/samples/CircleMoverTest.h"
#include "devtools/samples/EnableDisableDebugger.h"
#include "devtools/samples/FollowerCamera.h"
#include "devtools/samples/FrameRateSetter.h"
#include "devtools/samples/GridArranger.h"
#include "devtools/samples/MeshExtrudeCollider.h"
#include "devtools/samples/SceneSwitcher.h"
#include "devtools/samples/Spawner.h"
#include "devtools/testing/DummyAnt.h"
#include "devtools/testing/TestStartup.h"

namespace Devtools {

void RegisterDevtoolsTypes() {
    using namespace Samples;
    Engine::RegisterTypes<CircleMoverTest, FollowerCamera, FrameRateSetter, GridArranger, SceneSwitcher, Spawner,
                          EnableDisableDebugger, MeshExtrudeCollider, TestStartup,
                          Managements::Gameplay::Enemy::DummyAnt, Pellwick::Core::Tester>();
}

}  // namespace Devtools
