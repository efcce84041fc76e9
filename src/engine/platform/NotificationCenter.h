#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {

struct NotificationChannel {
    enum class Importance { Low, Default, High };

    static void Describe(TypeBuilder<NotificationChannel>& type);
    bool operator==(const NotificationChannel&) const = default;

    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    static void Describe(TypeBuilder<Notification>& type);

    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::int64_t fireTime = 0;                   ///< In seconds since 1970, UTC.
    std::optional<std::int64_t> repeatInterval;  ///< In seconds.
    std::string smallIcon;                       ///< The name of a picture in "sprites/icons".
    std::string largeIcon;
};

/// Local notifications. Channels and schedule are kept in "notifications.json" in the data folder. One that is due on
/// a registered channel is shown with notify-send, where that exists, while the game runs without the focus.
class NotificationCenter final : public Subsystem {
public:
    static constexpr std::string_view FILE_NAME = "notifications.json";
    /// The most that the file may hold: a full schedule of the game's notifications takes a few kilobytes.
    static constexpr std::size_t MAX_FILE_BYTES = 1 << 20;

    static NotificationCenter& Get() { return Application::System<NotificationCenter>(); }

    NotificationCenter();
    ~NotificationCenter() override;

    /// Nothing is shown before this is asked; the desktop always grants it.
    void RequestPermission() { _isPermitted = true; }
    void RegisterChannel(const std::string& id, const NotificationChannel& channel);

    /// Schedules it under a new id, and returns that.
    int Send(Notification notification);
    /// Schedules it under its own id, in place of any other with that id.
    void SendWithId(const Notification& notification);
    /// The same, but only if there is another.
    void Update(const Notification& notification);
    void Cancel(int id);
    void CancelAll();

    std::span<const Notification> Scheduled() const { return _book.scheduled; }

private:
    struct Book {
        static void Describe(TypeBuilder<Book>& type);

        std::map<std::string, NotificationChannel> channels;
        std::vector<Notification> scheduled;
        int lastId = 0;
    };

    bool IsScheduled(int id) const;
    void Poll();
    void DeliverDue();
    void Show(const Notification& notification);
    void SaveChanges();

    std::filesystem::path _file;
    Book _book;
    std::vector<int> _senders;  ///< The notify-send processes that have not ended yet.
    bool _isChanged = false;
    bool _isPermitted = false;
};

}  // namespace Engine
