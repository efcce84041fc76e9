/*
 * Lists which class stands behind each service interface, in one sequence that the container
 * follows when it constructs and initialises them. Moving a line therefore changes the start of
 * the game, even though nothing else in the function depends on it. A class that serves several
 * interfaces has one line for each, and a system that must finish loading passes its wait function
 * along with the first of its lines.
 */
#include "startup/ServiceRegistrations.h"

#include "frame/app/AppService.h"
#include "frame/app/LogService.h"
#include "frame/events/EventSystem.h"
#include "frame/tasks/TaskSystem.h"
#include "gameplay/missions/MissionService.h"
#include "gameplay/progression/CurrencyService.h"
#include "gameplay/progression/ProgressService.h"
#include "gameplay/progression/SettingService.h"
#include "gameplay/progression/SwarmService.h"
#include "gameplay/progression/SwarmUpgradeService.h"
#include "gameplay/progression/UpgradeService.h"
#include "gameplay/world/LocationService.h"
#include "resources/database/ResourceSystem.h"
#include "resources/pools/Initializers.h"
#include "resources/pools/PoolSystem.h"
#include "services/analytics/AnalyticSystem.h"
#include "services/engagement/AndroidNotificationHandler.h"
#include "services/engagement/EngagementSystem.h"
#include "services/notifications/NotificationService.h"
#include "services/vibration/VibrationService.h"
#include "startup/ContentCheck.h"
#include "startup/MainConfiguration.h"
#include "startup/levels/LevelFactory.h"
#include "startup/levels/LevelManager.h"
#include "startup/levels/LevelService.h"
#include "storage/StorageSystem.h"
#include "storage/records/DefaultJsonHandler.h"
#include "storage/records/FileHandler.h"
#include "ui/screenstack/Toast.h"
#include "ui/screenstack/UISystem.h"
#include "ui/screenstack/UserInterfaceService.h"

namespace Managements::Core {

using namespace Korvane::AnalyticDomain::Abstraction;
using namespace Korvane::PoolDomain::Abstraction;
using namespace Korvane::ResourceDomain::Abstraction;
using namespace Korvane::StorageDomain::Abstraction;
using namespace Korvane::UIDomain::Abstraction;
using namespace Services::Abstraction;
using namespace Services::Abstraction::Swarm;
using Korvane::AnalyticDomain::Core::AnalyticSystem;
using Korvane::EngagementDomain::EngagementSystem;
using Korvane::EngagementDomain::Abstraction::IEngagement;
using Korvane::PoolDomain::Core::PoolSystem;
using Korvane::ResourceDomain::Core::ResourceSystem;
using Korvane::StorageDomain::Core::StorageSystem;
using Korvane::TaskDomain::Core::TaskSystem;
using Services::Core::Notification::INotificationService;
using Systems::NewUISystem;
using Systems::EngagementDomain::Runtime::Abstraction::INotificationHandler;

void ServiceRegistrations::RegisterAll(ServiceCollection& services) {
    // The event system heads the list. Startup asks for it by this interface once the build is
    // done, to broadcast that the services are ready.
    services.AddSingleton<IEvent, Korvane::EventDomain::Core::EventSystem>();
    // Constructed ahead of the resource and storage systems, so its constructor cannot count on
    // anything that they load.
    services.AddSingleton<IUpgradeService, Services::Core::UpgradeService>();
    // One class behind three interfaces, so that a user asks only for the kind of task it needs.
    // Startup turns the updates on through IUpdateTask, and does so only after the startup
    // broadcast.
    services.AddSingleton<IUpdateTask, TaskSystem>();
    services.AddSingleton<ITaskRunner, TaskSystem>();
    services.AddSingleton<ITimerTask, TaskSystem>();
    services.AddSingleton<Level::LevelManager>();
    // The argument is a member function of the system itself. A system without such an argument,
    // such as the event system above, has no loading for the start to wait on.
    services.AddSingleton<IAnalytic, AnalyticSystem>(&AnalyticSystem::WaitForLoading);
    services.AddSingleton<IPool, PoolSystem>(&PoolSystem::WaitForLoading);
    services.AddSingleton<IBehaviorInitializer<std::string>, Korvane::PoolDomain::Core::CompondInitializer>();
    // Must stay above ContentCheck, which follows references through content that has to be loaded
    // by then. The wait is passed on this line only; the next two lines name further interfaces of
    // the same class.
    services.AddSingleton<IVariableDatabase, ResourceSystem>(&ResourceSystem::WaitForLoading);
    services.AddSingleton<IContentDatabase, ResourceSystem>();
    services.AddSingleton<ISpriteDatabase, ResourceSystem>();
    // Before any service reads the content that it follows.
    services.AddSingleton<ContentCheck>();
    services.AddSingleton<IStorageSerializationHandler, Handlers::Json::DefaultJsonHandler>();
    // Placed after the content check, so content that is refused there is refused before the
    // storage system has its turn.
    services.AddSingleton<IStorage, StorageSystem>(&StorageSystem::WaitForLoading);
    // The same settings class is listed again further down for analytics and for resources, since
    // each of those layers knows it only by its own interface.
    services.AddSingleton<IStorageConfig, MainConfiguration>();
    services.AddSingleton<IStorageOperation, StorageSystem>();
    services.AddSingleton<IPersistDataHandler, Korvane::StorageDomain::Core::FileHandler>();
    // The screen system follows the same pattern as resources: the wait goes with the first of its
    // four interfaces, and the other three lines are plain.
    services.AddSingleton<IScreenStack, NewUISystem>(&NewUISystem::WaitForLoading);
    services.AddSingleton<IToast, NewUISystem>();
    services.AddSingleton<IAspectRatio, NewUISystem>();
    services.AddSingleton<IUIOperation, NewUISystem>();
    services.AddSingleton<ISwarmService, Services::Core::Gameplay::Swarm::SwarmService>();
    services.AddSingleton<IAnalyticConfig, MainConfiguration>();
    services.AddSingleton<IResourceConfig, MainConfiguration>();
    services.AddSingleton<IAppService, Services::Core::App::AppService>();
    services.AddSingleton<ILevelService, Services::Core::Level::LevelService>();
    // Its constructor subscribes to the scene loader, so from its construction on it is told of
    // each scene that is loaded, including those that it did not ask for.
    services.AddSingleton<ILevelFactory, Factory::LevelFactory>();
    services.AddSingleton<IUserInterfaceService, Services::Core::App::UserInterfaceService>();
    // Startup looks this service up after the build to enable the tag of the user's name, and
    // skips that step if it finds none.
    services.AddSingleton<ILogService, Services::Core::Analytic::LogService>();
    services.AddSingleton<ICurrencyService, Services::Core::CurrencyService>();
    services.AddSingleton<IToastService, UI::Screen::ToastService>();
    services.AddSingleton<IProgressService, Services::Core::ProgressService>();
    services.AddSingleton<IMissionService, Services::Core::Mission::MissionService>();
    services.AddSingleton<ILocationService, Services::Core::Gameplay::LocationService>();
    services.AddSingleton<INotificationService, Services::Core::Notification::NotificationService>();
    services.AddSingleton<ISwarmUpgradeService, Services::Core::Gameplay::Swarm::SwarmUpgradeService>();
    services.AddSingleton<ISettingService, Services::Core::SettingService>();
    services.AddSingleton<Vibrate::IVibrationService, Services::Core::Vibration::VibrationService>();
    services.AddSingleton<INotificationHandler, Handlers::Engagment::AndroidNotificationHandler>();
    // The last line here, but not the last service: Startup adds the components of its scene after
    // this function returns, so they come behind everything above.
    services.AddSingleton<IEngagement, EngagementSystem>(&EngagementSystem::WaitForLoading);
}

}  // namespace Managements::Core
