/*
 * Serves the timed events by forwarding team questions to the team services and reading the saved
 * records from the library. The one call that writes is the restart, which refills the friends'
 * event record in place once its previous run is over.
 */
#include "social/EventSocial.h"

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "engine/di/Service.h"
#include "events/core/EventData.h"
#include "events/core/SocialEventAddOnData.h"
#include "social/friends/SocialEventData.h"
#include "social/friends/socialevent/SocialEventSettings.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamsService.h"
#include "social/teams/chest/TeamEventService.h"

REGISTER_SERVICE(EventSocial, IEventSocial);

// Reads the cached team record, so a missing record counts as no team.
bool EventSocial::IsInTeam() const {
    const auto teams = _data->Get<TeamCacheData>();
    return teams && teams->IsInTeam();
}

bool EventSocial::IsPlayerEligibleForTeamEvent(DateTime start) const {
    return _teams->IsPlayerEligibleForTeamEvent(start);
}

int EventSocial::GetTeamEventMaxProgress(int identifier) const {
    return _teamEvents->GetEventMaxProgress(identifier);
}

std::optional<DateTime> EventSocial::SocialEventCompleteTime() const {
    const auto social = _data->Get<SocialEventData>();
    // The explicit optional gives both branches one type; without a record the answer is empty.
    return social ? std::optional(social->EventCompleteTime) : std::nullopt;
}

void EventSocial::RestartSocialEvent(const EventData& record, const SocialEventAddOnData* addOn) {
    const auto social = _data->Get<SocialEventData>();
    // A completion time still ahead means a run is under way, and its goal and rewards must not
    // change.
    if (!social || social->EventCompleteTime > ServerTime::Now())
        return;
    // An absent or invalid add-on falls back to the configured goal and reward.
    if (addOn && addOn->IsValid()) {
        social->FriendCount = addOn->FriendCount;
        social->Rewards = addOn->Rewards;
    } else {
        social->FriendCount = _socialEventSettings->DefaultInviteCount;
        social->Rewards = _socialEventSettings->DefaultDailyReward;
    }
    social->Identifier = record.Identifier;
    social->EventStartTime = record.StartedAt;
}

int64_t EventSocial::MyTeamId() const {
    return _teams->HasTeam() ? _teams->GetMyTeamId() : 0;
}
