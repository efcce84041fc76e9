/*
 * Keeps a schedule of local notifications, stores it as JSON and starts notify-send for those that
 * are due. Every change to the book sets a flag, and Poll, which runs in each input phase, saves
 * once for all changes since the last time. Poll also collects ended child processes and, with
 * permission and without the focus, delivers what is due. A delivered notification leaves the
 * schedule or moves on by its interval.
 */
#include "engine/platform/NotificationCenter.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>

#include "engine/assets/JsonMapper.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"

namespace Engine {

void NotificationChannel::Describe(TypeBuilder<NotificationChannel>& type) {
    type.Field("name", &NotificationChannel::name)
        .Field("description", &NotificationChannel::description)
        .Field("importance", &NotificationChannel::importance);
}

void Notification::Describe(TypeBuilder<Notification>& type) {
    type.Field("id", &Notification::id)
        .Field("channel", &Notification::channel)
        .Field("title", &Notification::title)
        .Field("text", &Notification::text)
        .Field("fireTime", &Notification::fireTime)
        .Field("repeatInterval", &Notification::repeatInterval)
        .Field("smallIcon", &Notification::smallIcon)
        .Field("largeIcon", &Notification::largeIcon);
}

void NotificationCenter::Book::Describe(TypeBuilder<Book>& type) {
    // `lastId` is stored as well, so the numbering goes on after a restart.
    type.Field("channels", &Book::channels).Field("scheduled", &Book::scheduled).Field("lastId", &Book::lastId);
}

NotificationCenter::NotificationCenter() : _file(Application::Current().DataFolder() / FILE_NAME) {
    // The one phase that also runs while the game is paused.
    Application::Current().Schedule(Phase::Input, {this, &NotificationCenter::Poll});
    if (Files::IsMissing(_file)) return;
    try {
        // The book is assigned only once the whole file has been read, so after a failure it is
        // still empty.
        _book = JsonMapper::FromJson<Book>(Files::ReadRegular(_file, MAX_FILE_BYTES));
    } catch (const std::exception& error) {
        Files::KeepAside(_file, error.what());
    }
}

NotificationCenter::~NotificationCenter() {
    // Catches changes made since the last Poll. The guard is there because a destructor must not
    // let an exception out.
    Log::Guard([this] { SaveChanges(); });
}

void NotificationCenter::RegisterChannel(const std::string& id, const NotificationChannel& channel) {
    const auto known = _book.channels.find(id);
    // Registering the same channel again, as at each start of a game, causes no write.
    _isChanged |= known == _book.channels.end() || known->second != channel;
    _book.channels[id] = channel;
}

int NotificationCenter::Send(Notification notification) {
    // Goes on past ids that SendWithId has taken: with `lastId` at 4 and 5 in the schedule, the
    // new id is 6. After the largest int it starts again at 1, so 0 is not handed out unless a
    // caller chooses it.
    do {
        _book.lastId = _book.lastId < std::numeric_limits<int>::max() ? _book.lastId + 1 : 1;
    } while (IsScheduled(_book.lastId));
    notification.id = _book.lastId;
    SendWithId(notification);
    return notification.id;
}

void NotificationCenter::SendWithId(const Notification& notification) {
    Cancel(notification.id);
    _book.scheduled.push_back(notification);
    _isChanged = true;
}

void NotificationCenter::Update(const Notification& notification) {
    if (IsScheduled(notification.id)) SendWithId(notification);
}

void NotificationCenter::Cancel(int id) {
    // The `|=` keeps an earlier change that has not been saved yet, even if nothing is erased
    // here.
    _isChanged |= std::erase_if(_book.scheduled, [id](const Notification& other) { return other.id == id; }) > 0;
}

void NotificationCenter::CancelAll() {
    _isChanged |= !_book.scheduled.empty();
    _book.scheduled.clear();
}

bool NotificationCenter::IsScheduled(int id) const {
    return std::ranges::count(_book.scheduled, id, &Notification::id) > 0;
}

void NotificationCenter::Poll() {
    // Zero means that the process is still running. Its id means that it has ended and is now
    // reaped, and -1 that there is nothing to wait for; both drop it from the list.
    std::erase_if(_senders, [](pid_t sender) { return waitpid(sender, nullptr, WNOHANG) != 0; });
    // While the game has the focus, due notifications stay in the schedule and are shown once the
    // focus is gone.
    if (_isPermitted && !Application::Current().HasFocus()) DeliverDue();
    SaveChanges();
}

void NotificationCenter::DeliverDue() {
    const std::int64_t now = std::time(nullptr);
    for (auto due = _book.scheduled.begin(); due != _book.scheduled.end();) {
        if (due->fireTime > now) {
            ++due;
            continue;
        }
        // The guard keeps one notification that cannot be shown from holding up the rest. It
        // counts as delivered all the same, as does one whose channel is not registered.
        Log::Guard([&] { Show(*due); });
        _isChanged = true;
        const std::int64_t interval = due->repeatInterval.value_or(0);
        // The interval counts from now, not from the missed time, so a long absence brings one
        // notification, not a burst. Due at 100, every 60 seconds, seen at 1000: the next is at
        // 1060. If the sum overflows, it is erased. A rescheduled one is visited again and stepped
        // over, since its time now lies ahead.
        if (interval <= 0 || __builtin_add_overflow(now, interval, &due->fireTime)) due = _book.scheduled.erase(due);
    }
}

void NotificationCenter::Show(const Notification& notification) {
    const auto channel = _book.channels.find(notification.channel);
    if (channel == _book.channels.end()) return;

    using enum NotificationChannel::Importance;
    const auto importance = channel->second.importance;
    const std::string& icon = notification.largeIcon.empty() ? notification.smallIcon : notification.largeIcon;
    const std::filesystem::path icons = Application::Current().ContentFolder() / "sprites/icons";
    // The words go to the program directly, without a shell, so quotes or dollar signs in a text
    // mean nothing special. After "--" a title that begins with a dash is not read as an option.
    // `filename` drops any folders from the icon's name.
    std::vector<std::string> words{
        "notify-send",
        "--app-name=" + ProgramInfo::Read().product,
        fmt::format("--urgency={}", importance == Low    ? "low"
                                    : importance == High ? "critical"
                                                         : "normal"),
        "--icon=" + std::filesystem::absolute(icons / std::filesystem::path(icon + ".svg").filename()).string(),
        "--",
        notification.title,
        notification.text,
    };
    // These pointers lead into `words`, which must not change until the process is started. The
    // list has to end with a null pointer.
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t sender = 0;
    // This does not wait for the program to finish; Poll reaps it later. If it cannot be started,
    // nothing is shown and nothing is recorded.
    if (posix_spawnp(&sender, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0)
        _senders.push_back(sender);
}

void NotificationCenter::SaveChanges() {
    // The flag is cleared before the write, so a save that throws is not repeated in every Poll,
    // but waits for the next change.
    if (!std::exchange(_isChanged, false)) return;
    Application::Current().RequireDataFolder();
    std::filesystem::create_directories(_file.parent_path());
    Files::WriteAtomically(_file, JsonMapper::ToJson(_book));
}

}  // namespace Engine
