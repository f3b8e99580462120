#pragma once

#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "engine/di/Service.h"
#include "engine/system/DateTime.h"

#include <functional>
#include <string>
#include <vector>

class IClock;

/// Runs delayed commands and measures operations, each under a key. Of several with one key, the oldest is meant.
class TimedDequeueService final : public ITickable {
public:
    using TimeReport = std::function<void(const std::string& key, float seconds)>;

    /// Follows the device's clock.
    void QueueCommand(std::string key, float afterSeconds, std::function<void()> command);
    void CancelCommand(std::string_view key);
    /// Sums frame times, so a pause does not count.
    void StartTrackingCommand(std::string key, TimeReport command);
    void StopTrackingCommand(std::string_view key);

    void Tick() override;

private:
    struct TimedCommand {
        std::string Key;
        DateTime ExpiredTime;
        std::function<void()> Command;
    };

    struct TimeTrackedCommand {
        std::string Key;
        float TimePassed = 0;
        TimeReport Command;
    };

    Inject<IClock> _clock;
    std::vector<TimedCommand> _commands;
    std::vector<TimeTrackedCommand> _trackedCommands;
    TickableSleep _sleep;
};
