/*
 * Checks how dates are read and stored, how the four time sources parse their replies, and how the
 * time service builds timers on what they answer. The network part runs against two loopback
 * servers, one plain and one HTTPS, whose hosts go into the settings before the time system is
 * made. Answers arrive asynchronously: a test serves a reply, starts a fetch, and steps the engine
 * until a state has been recorded in a shared list. Restart tests save, rebuild the application
 * and take new pointers to its systems, so nothing obtained from the old ones may be used
 * afterwards.
 */
#include "engine/platform/Device.h"
#include "engine/platform/HttpClient.h"
#include "frame/events/EventSystem.h"
#include "frame/tasks/TaskSystem.h"
#include "services/ServiceTypes.h"
#include "services/time/TimeService.h"
#include "services/time/TimeSources.h"
#include "services/time/TimeSystem.h"
#include "storage/StorageSystem.h"
#include "storage/records/DefaultJsonHandler.h"
#include "storage/records/FileHandler.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using namespace Korvane::StorageDomain::Core;
using namespace Korvane::TimeDomain;
using namespace Korvane::TimeDomain::Abstraction;
using namespace Services::Core::TimeCenter;
using Data::DefaultTimeData;
using Data::TimeDataModel;
using testing::ElementsAre;
using testing::HasSubstr;

DateTime FromUnix(std::int64_t seconds) { return DateTime::UnixEpoch() + std::chrono::seconds(seconds); }

/// The device's clock runs on while a test does.
testing::Matcher<TimeSpan> IsAbout(TimeSpan span) {
    return testing::AllOf(testing::Gt(span - 20s), testing::Lt(span + 20s));
}

TEST(DateTimeTest, ParsesDatesAndNothingElse) {
    // Zones are converted, so 16:00:01 at +03:30 and 11:30 at -01:00 both land at half past twelve
    // UTC. Digits beyond the seventh decimal are cut off, not rounded: .123456789 gives 1234567
    // ticks of 100 ns.
    const auto parse = [](const char* text) { return DateTime::Parse(text, DateTime::Zone::ConvertToUtc); };
    EXPECT_EQ(parse("2024-02-29T12:30Z"), FromUnix(1709209800));
    EXPECT_EQ(parse("2024-02-29T16:00:01.123456789+03:30"), FromUnix(1709209801) + TimeSpan(1234567));
    EXPECT_EQ(parse("2024-02-29 11:30:00-01:00"), FromUnix(1709209800));
    EXPECT_EQ(parse("9999-12-31T23:59:59.9999999"), DateTime::MaxValue());
    // Refused here are a 29 February outside a leap year, hour 24, a one-digit minute, trailing
    // text, and a point without decimals. The last text is well formed, but an hour east of UTC it
    // would fall before the first date that can be held.
    for (const char* text : {"", "soon", "2023-02-29T12:30", "2024-02-29T24:00", "2024-02-29T12:3",
                             "2024-02-29T12:30Zx", "2024-02-29T12:30:00.", "0001-01-01T00:00+01:00"}) {
        EXPECT_EQ(parse(text), std::nullopt) << text;
    }
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan(1), std::out_of_range);
}

// Pins the exact bytes of the save, since a changed field name, order or number format would make
// existing saves unreadable. The end of "egg" is 621355968000000000 ticks for the Unix epoch plus
// 2^62, the mark for UTC, which gives 5233041986427387904. A default item is stored as 0, with no
// mark.
TEST(DateTimeTest, TheSavedFormIsFixed) {
    TimeDataModel model;
    model.Initialization();
    model.AddItem("egg", std::make_shared<DefaultTimeData>(DateTime::UnixEpoch()));
    const std::string json = model.GetDataString();
    EXPECT_THAT(
        json,
        testing::StartsWith(
            R"({"_timeItems":[{"_id":"egg","_data":{"_end":5233041986427387904}},{"_id":"","_data":{"_end":0}},)"));
    EXPECT_THAT(json, testing::EndsWith(R"(],"_counter":1,"_minDate":3155378975999999999,"_idleCoinTime":0,)"
                                        R"("_fIdleCoinDate":3155378975999999999})"));
    // The same ticks with the top bit set instead of the UTC mark. The two dates compare equal, so
    // the marks take no part in equality, yet packing must give back the very bits that were read.
    const std::int64_t local = std::numeric_limits<std::int64_t>::min() + 621355968000000000;
    EXPECT_EQ(DateTime::FromPacked(local), DateTime::UnixEpoch());
    EXPECT_EQ(DateTime::FromPacked(local).Packed(), local);

    // With "egg" these fill 20 slots. Adding "egg" again reuses its slot, so "last" is the 21st
    // item and lands at index 20. The count then reads 30, as it counts slots, which grow by ten
    // here, and not items.
    for (int i = 0; i < 19; ++i) model.AddItem(std::to_string(i), std::make_shared<DefaultTimeData>());
    EXPECT_EQ(model.DataCount(), 20);
    model.AddItem("egg", std::make_shared<DefaultTimeData>());
    model.AddItem("last", std::make_shared<DefaultTimeData>());
    EXPECT_EQ(model.DataCount(), 30);
    EXPECT_EQ(model.Item(20).Id(), "last");
}

// Sets up the time service with real HTTP requests to local servers. The pointers to the systems
// are replaced by each Start, so they must be read afresh after a restart.
class NetworkTime : public EngineTest {
protected:
    static constexpr const char* ZONE_NOW = "/api/Time/current/zone";
    static constexpr const char* UTC_CLOCK = "/api/json/utc/now";
    static constexpr const char* UNIX_TIME = "/UnixTime/tounixtimestamp";
    static constexpr const char* TIMEZONE = "/api/timezone/Etc/UTC";

    struct AppService final : Services::Abstraction::IAppService {
        // False at first, which keeps the service from fetching by itself, so a test controls each
        // fetch. Forced updates work regardless; they depend on the reachability of the device
        // instead.
        bool IsInternetAvailable() const override { return isOnline; }
        bool isOnline = false;
    };

    struct StorageConfig final : Korvane::StorageDomain::Abstraction::IStorageConfig {
        int SavingInterval() const override { return 15; }
        std::string Key() const override { return std::string(24, '1'); }
        std::string IV() const override { return std::string(16, '2'); }
        std::string PersistStorageName() const override { return "0"; }
        std::string StorageDataPath() const override { return Engine::Application::Current().DataFolder(); }
    };

    NetworkTime() {
        Services::RegisterServiceTypes();
        // The hosts are known only once the servers run, so the settings are written here, before
        // Start creates the time system. Doubled braces are literal ones for fmt; only the UTC
        // clock is on the plain server.
        WriteContent("resources/TimeSettings.json", fmt::format(R"({{"type": "TimeSettings", "zoneNowHost": "{0}",
            "utcClockHost": "{1}", "unixTimeHost": "{0}", "timezoneHost": "{0}"}})",
                                                                secure.Host(), plain.Host()));
        Start();
    }

    // Runs once from the constructor and again after each restart. The time and storage systems
    // come before the service, which is built from both, and the wait at the end keeps a test from
    // acting before the saved data is read.
    void Start() {
        Engine::Device::OverrideNetworkReachable(true);
        // The HTTPS server presents its own certificate, which the client has to be told to
        // accept.
        Engine::HttpClient::Current().Options.trustedCertificates = secure.Certificate();
        time = &App().Keep<TimeSystem>(nullptr);
        time->OnTimeUpdate.Add({this, [this](ETimeUpdateState state) { states.push_back(state); }});
        storage = &App().Keep<StorageSystem>(files, storageConfig);
        auto& tasks = SceneObject::Create("Tasks").AddComponent<Korvane::TaskDomain::Core::TaskSystem>();
        service = &App().Keep<TimeService>(*time, *storage, events, tasks, app);
        const Task<> loading = storage->WaitForLoading();
        ASSERT_TRUE(StepUntil([&] { return loading.IsCompleted(); }));
    }

    void SaveAndRestart() {
        storage->ForceSave();
        RestartApplication();
        Start();
    }

    // Waits for at least one state, then hands over the list and leaves it empty, so that the next
    // call waits for a new report instead of seeing an old one.
    std::vector<ETimeUpdateState> TakeStates() {
        EXPECT_TRUE(AwaitNetwork([&] { return !states.empty(); }));
        return std::exchange(states, {});
    }

    /// Makes one of the sources answer, with the device's time plus `lead`.
    void ServeTime(TimeSpan lead) {
        // Unix time has whole seconds, so the answer can lag the wanted time by up to one second,
        // well within the tolerance of IsAbout. A negative lead puts the answer behind the device.
        const auto seconds = floor<std::chrono::seconds>(DateTime::UtcNow() + lead - DateTime::UnixEpoch());
        secure.Serve(UNIX_TIME, {.body = fmt::format(R"({{"UnixTimeStamp": "{}"}})", seconds.count())});
    }

    // Only the Unix time path is served, so sources asked before it fail and the update moves on
    // to it. Five tries over four sources are enough to reach it from whichever one is next.
    void FetchTime(TimeSpan lead) {
        ServeTime(lead);
        service->ForceUpdateRemoteTime();
        EXPECT_THAT(TakeStates(), ElementsAre(ETimeUpdateState::Success));
    }

    // Puts one question to a single source, without the time system. An empty result means that
    // the source reported failure. The wait must finish before returning, since the callback
    // writes to a local variable; if no answer comes, value() throws.
    template <class Source>
    std::optional<DateTime> Ask(LoopbackServer& server, const char* path, const LoopbackServer::Reply& reply) {
        server.Serve(path, reply);
        Source source(server.Host());
        std::optional<std::pair<bool, DateTime>> answer;
        source.GetDateTime({this, [&](bool isSuccess, DateTime utc) { answer = {isSuccess, utc}; }});
        EXPECT_TRUE(AwaitNetwork([&] { return answer.has_value(); }));
        return answer.value().first ? std::optional(answer->second) : std::nullopt;
    }

    LoopbackServer plain;
    LoopbackServer secure{LoopbackServer::Scheme::Https};
    Korvane::EventDomain::Core::EventSystem events;
    AppService app;
    StorageConfig storageConfig;
    // Must stay above the file handler, which is built from it, as members are initialised in the
    // order of their declaration.
    Managements::Handlers::Json::DefaultJsonHandler json;
    FileHandler files{json, nullptr};
    StorageSystem* storage = nullptr;
    TimeSystem* time = nullptr;
    TimeService* service = nullptr;
    std::vector<ETimeUpdateState> states;
};

// The four replies name the same noon in different shapes: without a zone, with Z, as quoted
// seconds, and as 13:00 at +01:00. Fields that a source does not know are ignored.
TEST_F(NetworkTime, EachSourceReadsItsOwnReply) {
    const DateTime noon = FromUnix(1709208000);
    EXPECT_EQ(Ask<ZoneNowApi>(secure, ZONE_NOW, {.body = R"({"year": 2024, "dateTime": "2024-02-29T12:00:00.0"})"}),
              noon);
    EXPECT_EQ(Ask<UtcClockApi>(plain, UTC_CLOCK,
                               {.body = R"({"currentDateTime": "2024-02-29T12:00Z", "serviceResponse": null})"}),
              noon);
    EXPECT_EQ(Ask<UnixTimeApi>(secure, UNIX_TIME, {.body = R"({"UnixTimeStamp": "1709208000", "new": []})"}), noon);
    EXPECT_EQ(Ask<TimezoneApi>(secure, TIMEZONE, {.body = R"({"utc_datetime": "2024-02-29T13:00:00+01:00"})"}), noon);
}

TEST_F(NetworkTime, ASourceAnswersFalseToAnythingElse) {
    const std::string good = R"({"UnixTimeStamp": "1709208000"})";
    // Each reply must end in a plain false, not an exception or a crash. The 100,000 open brackets
    // would exhaust the stack of an unguarded recursive parser, "17e8" starts like a number but is
    // not a whole one, and the largest 64-bit count of seconds overflows when turned into ticks.
    const LoopbackServer::Reply replies[] = {{.body = good, .status = 500},
                                             {.body = good, .cutAt = 10},
                                             {.body = "<html>\xff"},
                                             {.body = "[]"},
                                             {.body = "{}"},
                                             {.body = std::string(100'000, '[')},
                                             {.body = R"({"UnixTimeStamp": 1709208000})"},
                                             {.body = R"({"UnixTimeStamp": "17e8"})"},
                                             {.body = R"({"UnixTimeStamp": "9223372036854775807"})"}};
    for (const auto& reply : replies) {
        EXPECT_EQ(Ask<UnixTimeApi>(secure, UNIX_TIME, reply), std::nullopt) << reply.body.substr(0, 50);
    }
    // Shortened only after the loop, so that the replies above fail for their content and this one
    // for the time it takes.
    Engine::HttpClient::Current().Options.totalTimeout = 200ms;
    EXPECT_EQ(Ask<UnixTimeApi>(secure, UNIX_TIME, {.body = good, .holdAt = 10}), std::nullopt);
}

TEST_F(NetworkTime, TheSourcesAreAskedInTurnFiveTimes) {
    service->ForceUpdateRemoteTime();
    EXPECT_THAT(TakeStates(), ElementsAre(ETimeUpdateState::Failed));
    // One update makes five tries over four sources, so the first is asked twice. The second
    // source is on the plain server and is therefore missing from this list.
    EXPECT_THAT(secure.Requests(),
                ElementsAre("GET /api/Time/current/zone?timeZone=Etc/UTC", "GET /UnixTime/tounixtimestamp?datetime=now",
                            "GET /api/timezone/Etc/UTC", HasSubstr(ZONE_NOW)));
    EXPECT_THAT(plain.Requests(), ElementsAre("GET /api/json/utc/now"));
    EXPECT_FALSE(service->HasRemoteTime());

    FetchTime(0s);
    EXPECT_TRUE(service->IsTimeValid());
    FetchTime(-1h);
    // The first update made secure requests 0 to 3, and the Unix time source answered as number 4.
    // Number 5 goes to the source after it, so the turn carries on between updates instead of
    // starting over.
    EXPECT_THAT(secure.Requests().at(5), HasSubstr(TIMEZONE));
    // The second answer was an hour behind the first, yet the remote time has not gone back.
    EXPECT_THAT(*time->RemoteDateTime() - DateTime::UtcNow(), IsAbout(0s));

    Engine::Device::OverrideNetworkReachable(false);
    service->ForceUpdateRemoteTime();
    // Read without waiting: with no network the state is reported during the call itself.
    EXPECT_THAT(states, ElementsAre(ETimeUpdateState::NoInternet));
}

TEST_F(NetworkTime, ADeviceClockSetForwardDoesNotShortenATimer) {
    service->StartTime("egg", 1h);
    FetchTime(-24h);
    EXPECT_FALSE(service->IsTimeValid());
    EXPECT_THAT(service->UtcNow() - DateTime::UtcNow(), IsAbout(0s));
    // The timer ends one hour after the device's time, and the served time is 24 hours behind the
    // device, so 25 hours remain.
    EXPECT_THAT(service->RemainTime("egg"), IsAbout(25h));
}

TEST_F(NetworkTime, TheRemoteTimeRunsWithGameTimeAndIsRefreshed) {
    FetchTime(1h);
    const DateTime first = service->UtcNow();
    EXPECT_THAT(first - DateTime::UtcNow(), IsAbout(1h));
    StepSeconds(6);
    // The bounds show that the remote time moves on with the stepped seconds rather than standing
    // still at the fetched value.
    EXPECT_THAT(service->UtcNow() - first, testing::AllOf(testing::Gt(5400ms), testing::Lt(6100ms)));
    EXPECT_FALSE(time->IsUpdateingTime());

    ServeTime(2h);
    // No update is forced here: going online is enough for the service to fetch.
    app.isOnline = true;
    EXPECT_THAT(TakeStates(), ElementsAre(ETimeUpdateState::Success));
    EXPECT_THAT(service->UtcNow() - DateTime::UtcNow(), IsAbout(2h));

    ServeTime(3h);
    // Leaving the foreground keeps the remote time. Coming back drops it at once, and it is
    // missing until a new answer arrives.
    BroadcastEvent(&events, EEventType::OnApplicationStateChange, false);
    EXPECT_TRUE(service->HasRemoteTime());
    BroadcastEvent(&events, EEventType::OnApplicationStateChange, true);
    EXPECT_FALSE(service->HasRemoteTime());
    EXPECT_THAT(TakeStates(), ElementsAre(ETimeUpdateState::Success));
    EXPECT_TRUE(service->HasRemoteTime());
}

TEST_F(NetworkTime, EveryChangeSurvivesARestart) {
    // An empty id gives zero and an unknown one -1 s. Starting a timer that exists is refused and
    // leaves its 20 minutes alone, as the 80 minutes below confirm.
    EXPECT_EQ(service->RemainTime(""), 0s);
    EXPECT_EQ(service->RemainTime("egg"), -1s);
    EXPECT_FALSE(service->EndTime("egg"));
    EXPECT_TRUE(service->StartTime("egg", 20min));
    EXPECT_FALSE(service->StartTime("egg", 9h));

    // RefreshTime adds to a running timer, 20 + 60 = 80 minutes, but counts from now once it has
    // run out: after -10 minutes it gives a full hour, not 50 minutes. The lambdas reach the
    // service through the fixture, so they use the one of the current start.
    const std::pair<std::function<void()>, TimeSpan> changes[] = {
        {[&] { service->RefreshTime("egg", 1h); }, 80min},
        {[&] { service->UpdateTime("egg", -10min); }, -10min},
        {[&] { service->RefreshTime("egg", 1h); }, 1h},
        {[&] { service->EndTime("egg"); }, 0s},
    };
    SaveAndRestart();
    // Each change is the only one between two restarts, so no other change can carry it into the
    // save.
    for (const auto& [change, remain] : changes) {
        change();
        SaveAndRestart();
        EXPECT_THAT(service->RemainTime("egg"), IsAbout(remain));
    }

    service->UpdateFestivalIdelCoin(FromUnix(5));
    SaveAndRestart();
    service->UpdateIdelCoin(FromUnix(7));
    SaveAndRestart();
    // Written one restart before the other, so this also shows that saving one date leaves the
    // other in place.
    EXPECT_EQ(service->FestivalIdleCoin(), FromUnix(5));
    EXPECT_EQ(service->DefaultIdleCoin(), FromUnix(7));
}

}  // namespace
