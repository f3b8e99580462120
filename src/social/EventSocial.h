/*
 * Declares the events' view of the social features. It holds no state of its own: answers come
 * from the injected library and services at each call, so nothing here needs refreshing when the
 * player's team changes.
 */
#pragma once

#include "engine/di/Inject.h"
#include "events/core/IEventSocial.h"

class Library;
class TeamEventService;
class TeamsService;
struct SocialEventSettings;

/// Answers the timed events from the teams, their chest event and the friends' event.
class EventSocial final : public IEventSocial {
public:
    bool IsInTeam() const override;
    int64_t MyTeamId() const override;
    bool IsPlayerEligibleForTeamEvent(DateTime start) const override;
    int GetTeamEventMaxProgress(int identifier) const override;
    std::optional<DateTime> SocialEventCompleteTime() const override;
    // `addOn` may be null; the default goal and reward then apply.
    void RestartSocialEvent(const EventData& record, const SocialEventAddOnData* addOn) override;

private:
    Inject<Library> _data;
    Inject<TeamsService> _teams;
    Inject<TeamEventService> _teamEvents;
    Inject<SocialEventSettings> _socialEventSettings;
};
