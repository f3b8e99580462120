/*
 * Keeps delayed commands and running time measurements in two lists, and works through both in
 * `Tick`. Adding to either list wakes the service, which goes back to sleep once both are empty.
 */
#include "net/requests/TimedDequeueService.h"

#include "engine/async/Time.h"
#include "engine/di/Service.h"
#include "engine/system/IClock.h"

#include <algorithm>

REGISTER_SERVICE(TimedDequeueService);

void TimedDequeueService::QueueCommand(std::string key, float afterSeconds, std::function<void()> command) {
    if (!command)
        return;
    _commands.push_back({std::move(key), _clock->UtcNow().AddSeconds(afterSeconds), std::move(command)});
    _sleep.Wake(*this);
}

void TimedDequeueService::CancelCommand(std::string_view key) {
    if (const auto found = std::ranges::find(_commands, key, &TimedCommand::Key); found != _commands.end())
        _commands.erase(found);
}

void TimedDequeueService::StartTrackingCommand(std::string key, TimeReport command) {
    _trackedCommands.push_back({.Key = std::move(key), .Command = std::move(command)});
    _sleep.Wake(*this);
}

void TimedDequeueService::StopTrackingCommand(std::string_view key) {
    const auto found = std::ranges::find(_trackedCommands, key, &TimeTrackedCommand::Key);
    if (found == _trackedCommands.end())
        return;
    // Taken out of the list before the report runs, as the report may itself start or stop
    // tracking and so move the elements.
    const TimeTrackedCommand tracked = std::move(*found);
    _trackedCommands.erase(found);
    if (tracked.Command)
        tracked.Command(tracked.Key, tracked.TimePassed);
}

void TimedDequeueService::Tick() {
    // A command may change the list.
    for (size_t i = _commands.size(); i-- > 0;) {
        // With three entries, if the command at 2 cancels another, one is left, and index 1 must
        // be skipped.
        if (i >= _commands.size() || _commands[i].ExpiredTime >= _clock->UtcNow())
            continue;
        // Moved out and erased before it runs, because afterwards the index might belong to
        // another command.
        const auto command = std::move(_commands[i].Command);
        _commands.erase(_commands.begin() + static_cast<ptrdiff_t>(i));
        command();
    }
    for (TimeTrackedCommand& tracked : _trackedCommands)
        tracked.TimePassed += Time::Delta();
    if (_commands.empty() && _trackedCommands.empty())
        _sleep.Sleep(*this);
}
