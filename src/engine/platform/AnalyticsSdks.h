#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Application.h"

namespace Engine {

using AnalyticsValue = std::variant<bool, int, double, std::string>;
using AnalyticsFields = std::vector<std::pair<std::string, AnalyticsValue>>;

/// "analytics.jsonl" in the data folder, one event to a line. It is all that the analytics back ends write to: nothing
/// leaves the machine. A full file becomes "analytics.jsonl.1", in place of the one before, so that the oldest lines go
/// first and the two never hold more than twice `MAX_BYTES`; one left larger by an older game is cut to its newest
/// lines. It appends only to a regular file of its own: anything else at the path, a hard link among them, is kept
/// aside. It writes nothing on a disk with less room than `ROOM_FOR_SAVES_BYTES` left. If it cannot be written, that is
/// said once.
class AnalyticsJournal final : public Subsystem {
public:
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";
    static constexpr std::string_view ROTATED_FILE_NAME = "analytics.jsonl.1";
    /// The most that each of the two files holds: some ten hours of play.
    static constexpr std::uintmax_t MAX_BYTES = 1'000'000;
    /// The room on the disk that the journal leaves to the saves: with less, it writes nothing.
    static constexpr std::uintmax_t ROOM_FOR_SAVES_BYTES = 4'000'000;

    static AnalyticsJournal& Get() { return Application::System<AnalyticsJournal>(); }

    /// `custom` becomes a nested object, unless it is empty.
    void Append(std::string_view service, std::string_view kind, const AnalyticsFields& fields,
                const AnalyticsFields& custom = {});

    /// The saves come first: while they fail for want of room on the disk, the journal writes nothing, and it gives
    /// back the room that it took when they start to fail.
    void GiveWayToSaves(bool isSavingShortOfSpace);
    bool IsGivingWay() const { return _isGivingWay; }

private:
    void Write(const std::string& line);
    /// Appends the line unless the file is full, once anything at its path that is not a regular file is kept aside.
    static bool AppendInPlace(const std::filesystem::path& path, const std::string& line);
    /// The full file becomes the rotated one.
    static void Rotate(const std::filesystem::path& path, const std::filesystem::path& rotated);
    /// Keeps only the newest whole lines of a file that holds more than `MAX_BYTES`.
    static void CutToBound(const std::filesystem::path& path);

    bool _hasFailed = false;
    bool _isWithinBound = false;  ///< Both files have been seen to hold no more than `MAX_BYTES`.
    bool _isGivingWay = false;
};

/// The calls of the GameAnalytics back end. Events before `Initialize` are dropped.
class GameAnalyticsSdk final : public Subsystem {
public:
    enum class ProgressionStatus { Start = 1, Complete, Fail };
    enum class ResourceFlow { Source = 1, Sink };

    class ITrackingListener {
    public:
        virtual ~ITrackingListener() = default;
        virtual void GameAnalyticsATTListenerNotDetermined() = 0;
        virtual void GameAnalyticsATTListenerRestricted() = 0;
        virtual void GameAnalyticsATTListenerDenied() = 0;
        virtual void GameAnalyticsATTListenerAuthorized() = 0;
    };

    static GameAnalyticsSdk& Get() { return Application::System<GameAnalyticsSdk>(); }

    void Initialize();
    /// There is nobody to ask here, so the answer, in a later frame, is "not determined".
    void RequestTrackingAuthorization(ITrackingListener& listener);
    void SetCustomDimension01(std::string dimension) { _dimension01 = std::move(dimension); }

    /// Throws if a key of `customFields` is given twice.
    void NewDesignEvent(std::string_view name, std::optional<float> value = {},
                        const AnalyticsFields& customFields = {});
    /// An empty `progression02` is left out.
    void NewProgressionEvent(ProgressionStatus status, std::string_view progression01, std::string_view progression02,
                             std::optional<int> score);
    void NewResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                          std::string_view itemId);

    /// Whether the platform wants the player asked before anything starts, as iOS does.
    bool NeedsTrackingAuthorization = false;

private:
    void Send(std::string_view kind, AnalyticsFields fields, const AnalyticsFields& custom = {}) const;

    std::string _dimension01;
    bool _isInitialized = false;
};

/// The calls of the Facebook back end.
class FacebookSdk final : public Subsystem {
public:
    static FacebookSdk& Get() { return Application::System<FacebookSdk>(); }

    bool IsInitialized() const { return _isInitialized; }
    /// Completes in a later frame.
    void Init(Action<> onInitComplete, Action<bool> onHideGame);
    void ActivateApp();

    /// Tells whether the game is shown, as views of the back end cover and uncover it.
    Signal<bool> GameShownChanged;

private:
    bool _isInitialized = false;
};

}  // namespace Engine
