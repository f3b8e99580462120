#pragma once

#include "game/engagement/notifications/NotificationLocalCreator.h"

#include <vector>

/// Time to play: five reminders over the two days after the pause.
class NotificationGeneric final : public NotificationLocalCreator {
public:
    void CreateNotifications() override;

private:
    /// Hours after the pause.
    std::vector<int> _times{2, 8, 23, 36, 48};
};
