/*
 * Puts the social event's badge in the left column and decides what a tap on it does. The column
 * and Update share one slot: signals and the panel's refresh make Update refill it from the event
 * state, the stored event record and the friend count. A tap goes to Open, which either tells the
 * time to the next daily reward or leads to the event popup.
 */
#include "social/friends/socialevent/SocialEventSideBadge.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "engine/di/SignalBus.h"
#include "events/badges/EventSideBadges.h"
#include "events/core/EventService.h"
#include "events/core/EventSettings.h"
#include "net/Countdown.h"
#include "shell/alerts/AlertController.h"
#include "shell/events/EventSignals.h"
#include "shell/mechanic/MainMechanicService.h"
#include "social/friends/SocialEventData.h"
#include "social/friends/social/SocialService.h"
#include "social/friends/socialevent/SocialEventControllers.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_SERVICE(SocialEventSideBadge);

void SocialEventSideBadge::Initialize() {
    _badges->Add({.Name = "social event",
                  .Order = 60,
                  .Places = {{SideColumn::LeftTop, 10,
                              [this](SideBadgeColumn& column) { column.Add("SocialEventBadge", _slot); }}},
                  .Refresh = [this] { Update(); }});
    _eventBadges->SetOpener(TlEventType::SocialEvent, [this] { Open(); });
    _signal->Subscribe<SocialEventUpdatedSignal>(this, &SocialEventSideBadge::Update);
    _signal->Subscribe<EventChangedSignal>(this, &SocialEventSideBadge::Update);
}

void SocialEventSideBadge::Update() {
    FillBadge(_slot, [this](EventBadgeViewData& data) { return GetSocialEventHeader(data); });
}

// Returns false with the data untouched when there is nothing to show: the player is in the board
// game group, the event is not active, a record is missing, or EventCompleteTime lies ahead
// because the reward week has begun. The null checks come first, since the last condition reads
// the record.
bool SocialEventSideBadge::GetSocialEventHeader(EventBadgeViewData& data) {
    const auto state = _eventService->IsSocialEventActive();
    const auto social = _library->Get<SocialEventData>();
    const auto stats = _library->Get<GameStats>();
    if (_configManifestService->InGroup(ConfigManifestService::BOARD_GAME) || !state || !social || !stats ||
        social->EventCompleteTime > ServerTime::Now())
        return false;
    // The 100th spin is the first that turns the fast animation on; 99 spins still give the normal
    // one.
    const bool fast = stats->TotalSpins > 99;
    data.TimeEnd = state->EndsIn;
    data.Type = TlEventType::SocialEvent;
    data.HasProgress = true;
    data.ProgressViewData = {.Disabled = false,
                             .ProgressValue = _socialService->GetSocialEventNewFriendCount(social->EventStartTime),
                             .MaxValue = social->FriendCount,
                             .Type = TlEventType::SocialEvent,
                             .Reinitialize = _badges->Reinitializing(),
                             .FastAnimation = fast};
    data.InfoData = _eventService->GetInfoData(TlEventType::SocialEvent);
    data.FastAnimation = fast;
    data.BlueprintPath = _eventSettings->DefaultEventBadgePath;
    return true;
}

void SocialEventSideBadge::Open() {
    const auto social = _library->Get<SocialEventData>();
    const DateTime now = ServerTime::Now();
    // Both conditions are needed: the reward week is running, and the last claim fell on today's
    // server date.
    if (social && social->EventCompleteTime > now && social->EventDailyClaimTime.Date() == now.Date()) {
        // The wait ends at the midnight after the claim, not 24 hours later: a claim at 10:00 and
        // a tap at 21:30 leave two and a half hours.
        const DateTime midnight = social->EventDailyClaimTime.Date().AddDays(1);
        _alerts->ShowAlert(
            Localize("NextDailyReward", DateTimeExtensions::ToShortTimeString(Countdown::Left(midnight))),
            AlertType::Error);
        return;
    }
    // The window is opened directly only when the main mechanic answers None; after another
    // answer, opening it here as well could show it twice.
    if (_mainMechanicService->TryAddPopupFromBadge(UiBlueprintType::SocialEvent) == BadgeOpenType::None)
        _orchestrator->Open<SocialEventController>();
}
