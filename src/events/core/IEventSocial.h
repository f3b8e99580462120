#pragma once

#include "engine/system/DateTime.h"

#include <cstdint>
#include <optional>

struct EventData;
struct SocialEventAddOnData;

/// What the timed events ask of the teams and of the friends' event. The social features answer it.
class IEventSocial {
public:
    virtual ~IEventSocial() = default;

    virtual bool IsInTeam() const = 0;
    /// 0 without a team.
    virtual int64_t MyTeamId() const = 0;
    /// The team event that started then is still the player's.
    virtual bool IsPlayerEligibleForTeamEvent(DateTime start) const = 0;
    virtual int GetTeamEventMaxProgress(int identifier) const = 0;

    /// The end of the friends' event's week of rewards; nothing while its record is not loaded.
    virtual std::optional<DateTime> SocialEventCompleteTime() const = 0;
    /// Starts a new run of the friends' event, unless its record is missing or its week runs: with the add-on's goal
    /// and rewards when it has them, and otherwise with the defaults.
    virtual void RestartSocialEvent(const EventData& record, const SocialEventAddOnData* addOn) = 0;
};
