/*
 * Turns the state of events, tournaments, currencies, gifts and offers into local reminders. Each
 * creator's CreateNotifications reads its service or saved record, leaves without a reminder when
 * nothing is pending, and otherwise works out a delay in seconds from now and hands it on with a
 * localized text. Reminders of an ending subtract a lead, so that they show before the end;
 * reminders of something becoming ready use the whole time left. The creators do not call one
 * another, and all are registered under NotificationLocalCreator.
 */
#include "game/engagement/notifications/NotificationCreators.h"

#include "commerce/offers/SpecialOfferData.h"
#include "commerce/offers/SpecialOfferService.h"
#include "commerce/piggybank/PiggyBankService.h"
#include "commerce/trade/TradeShopService.h"
#include "competition/realtime/RealtimeTournamentService.h"
#include "competition/tournament/TournamentData.h"
#include "competition/tournament/TournamentService.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileDataService.h"
#include "data/configs/ConfigManifestService.h"
#include "data/currency/Currencies.h"
#include "data/profile/DailySpinRecords.h"
#include "data/profile/FreeGiftData.h"
#include "data/profile/NotificationRecords.h"
#include "economy/settings/SettingsService.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "events/buildingevent/BuildingEventService.h"
#include "events/core/EventService.h"
#include "events/core/EventState.h"
#include "game/collectibles/chests/ChestService.h"
#include "game/engagement/dailyspin/DailySpinHelper.h"
#include "social/friends/SocialEventData.h"
#include "social/teams/TeamsService.h"
#include "social/teams/tournament/TeamTournamentData.h"
#include "social/teams/tournament/TeamTournamentService.h"
#include "ui/localization/Localization.h"

#include <cmath>

REGISTER_SERVICE(NotificationBingoEventEnding, NotificationLocalCreator);
REGISTER_SERVICE(NotificationBuildingEvent, NotificationLocalCreator);
REGISTER_SERVICE(NotificationDailySpin, NotificationLocalCreator);
REGISTER_SERVICE(NotificationEndTournament, NotificationLocalCreator);
REGISTER_SERVICE(NotificationEnergy, NotificationLocalCreator);
REGISTER_SERVICE(NotificationEnergyRequest, NotificationLocalCreator);
REGISTER_SERVICE(NotificationEvent, NotificationLocalCreator);
REGISTER_SERVICE(NotificationFirstBotFriend, NotificationLocalCreator);
REGISTER_SERVICE(NotificationFreeChest, NotificationLocalCreator);
REGISTER_SERVICE(NotificationFreeGift, NotificationLocalCreator);
REGISTER_SERVICE(NotificationPiggyBank, NotificationLocalCreator);
REGISTER_SERVICE(NotificationPyramid, NotificationLocalCreator);
REGISTER_SERVICE(NotificationRealtimeTournament, NotificationLocalCreator);
REGISTER_SERVICE(NotificationRolls, NotificationLocalCreator);
REGISTER_SERVICE(NotificationShield, NotificationLocalCreator);
REGISTER_SERVICE(NotificationSocialEvent, NotificationLocalCreator);
REGISTER_SERVICE(NotificationSocialEventEnd, NotificationLocalCreator);
REGISTER_SERVICE(NotificationSpecialOffer, NotificationLocalCreator);
REGISTER_SERVICE(NotificationTeamGift, NotificationLocalCreator);
REGISTER_SERVICE(NotificationTeamTournament, NotificationLocalCreator);
REGISTER_SERVICE(NotificationTournament, NotificationLocalCreator);
REGISTER_SERVICE(NotificationTradeShopRestock, NotificationLocalCreator);
REGISTER_SERVICE(NotificationWeMissedYou, NotificationLocalCreator);

namespace {

/// Minutes, less a lead, as whole seconds.
int SecondsOf(double minutes) {
    // The cast drops the fraction of a second: 1.51 minutes are 90.6 seconds and give 90.
    return static_cast<int>(minutes * 60);
}

} // namespace

// Meant for players in a team while the bingo event runs; the event's end is read only after that
// check.
void NotificationBingoEventEnding::CreateNotifications() {
    if (!_teams->HasTeam() || !_events->IsEventActive(TlEventType::Bingo))
        return;
    const TimeSpan left = _events->GetEventEnd(TlEventType::Bingo) - ServerTime::Now();
    const int seconds = Whole(left);
    const int lead = _hoursBeforeExpiring * 3600;
    // Asks for at least one second beyond the lead, so the delay below is never under 1. With a
    // lead of 7200 and 10800 seconds left, the reminder comes in 3600.
    if (left <= TimeSpan() || seconds < lead + 1)
        return;
    Remind(seconds - lead, Localize("NotificationBingoEventEnding"));
}

void NotificationBuildingEvent::CreateNotifications() {
    Log::Info("Creating Building Event Notifications!");
    if (!_events->IsEventActive(TlEventType::Building))
        return;
    // Less than a whole second left counts as already free and gets no reminder.
    if (const int seconds = Whole(_buildingEvent->TimeLeftForFreeReward()); seconds >= 1)
        Remind(seconds, Localize("BuildingEventFreeToolboxNotification"));
}

void NotificationDailySpin::CreateNotifications() {
    Log::Info("Creating DailySpin Notifications!");
    const auto info = _library->Get<DailySpinInfo>();
    if (!info)
        return;
    // A spin that is already waiting leads to a reminder after the delay from the settings, unless
    // the wheel is still locked by level; otherwise the reminder falls on the moment the next spin
    // is due.
    if (DailySpinInfoExtensions::NextSpinTimeArrived(*info)) {
        if (!_dailySpin->LevelLocked())
            Remind(_settings->DailySpinForgotNotificationTime, Localize("DailySpinForgot"));
        return;
    }
    Remind(Whole(info->NextSpin - ServerTime::Now()), Localize("DailySpinAvailableSpinNow"));
}

void NotificationEndTournament::CreateNotifications() {
    const TournamentProgress* tournament = _tournaments->GetActiveTournament();
    // Stays silent for a player who has not collected the tournament's unlock amount, and for a
    // tournament already finished. The null check must come first, as the other two use the
    // pointer.
    if (!tournament || tournament->MagicItems < _tournaments->GetTournamentUnlockAmount(tournament->RewardModuleId) ||
        _tournaments->TournamentFinished(tournament))
        return;
    const double seconds =
        (DateTime::FromUnixTimestamp(tournament->TournamentEndsIn) - ServerTime::Now()).TotalSeconds();
    if (seconds > 0)
        Remind(static_cast<int>(seconds), Localize("TournamentEndedNotif"));
}

// Can queue two reminders, for half and for full energy, both reckoned from the same time until
// the next refill.
void NotificationEnergy::CreateNotifications() {
    Log::Info("Creating Energy Notifications!");
    const auto currencies = _library->Get<Currencies>();
    const SettingsService::Refill refill = _settings->GetEnergy();
    if (!currencies || refill.Amount < 1)
        return;
    // Rounded down, so a maximum of 45 gives 22.
    const int half = static_cast<int>(std::floor(refill.Max * 0.5));
    const int untilNext = Whole(currencies->TimeTillNextEnergy(refill.IntervalMinutes));
    if (currencies->Energy < half)
        Notify(half, currencies->Energy, refill.IntervalMinutes, refill.Amount, untilNext, 25, "half");
    // Needs no check of its own: with energy at or above the maximum, Notify finds no deficit and
    // returns.
    Notify(refill.Max, currencies->Energy, refill.IntervalMinutes, refill.Amount, untilNext, 50, "full");
}

// Expects an `amount` of at least 1, which the caller has checked, since it is the divisor.
// `percent` only fills the text and `which` only the log; neither affects the delay.
void NotificationEnergy::Notify(int target, int energy, int interval, int amount, int untilNext, int percent,
                                const char* which) {
    const int deficit = target - energy;
    if (deficit < 1)
        return;
    const int refills = static_cast<int>(std::ceil(static_cast<double>(deficit) / amount));
    // The next refill is `untilNext` away, so one interval is taken off. From 10 to 25 at 5 every
    // 10 minutes takes 3 refills; with 120 seconds to the next, the delay is 1200 + 120 = 1320.
    const int delay = (refills * interval - interval) * 60 + untilNext;
    Log::Info("Will notify {} after {} seconds", which, delay);
    Remind(delay, Localize("SpinsRefilledTimeToPlay", percent));
}

void NotificationEnergyRequest::CreateNotifications() {
    const int seconds = Whole(_teams->GetRequestEnergyTimeLeft());
    if (seconds < 1)
        return;
    // Players in the board game group get the text about dice; the time is the same for both.
    Remind(seconds, Localize(_manifest->InGroup(ConfigManifestService::BOARD_GAME) ? "NotificationDiceRequest"
                                                                                   : "NotificationEnergyRequest"));
}

void NotificationEvent::CreateNotifications() {
    const auto states = _library->Get<EventStates>();
    if (!states || states->Events.empty())
        return;
    for (const auto& state : states->Events) {
        if (!state || state->Type == TlEventType::None)
            continue;
        const double minutes = (state->EndsIn - ServerTime::Now()).TotalMinutes();
        if (minutes <= _minutesBeforeExpiring)
            return;
        // The subtraction is done in minutes with their fraction: 90.5 minutes left and a lead of
        // 60 give 30.5 minutes, or 1830 seconds.
        Remind(SecondsOf(minutes - _minutesBeforeExpiring), Localize("SpecialEventWillExpireSoon"));
    }
}

void NotificationFreeChest::CreateNotifications() {
    const TimeSpan left = _chests->TimeLeftOnFree();
    // A time of zero or less means that no wait is left, so there is nothing to announce.
    if (left > TimeSpan())
        Remind(Whole(left), Localize("ClaimFreeChestNotification"));
}

void NotificationFreeGift::CreateNotifications() {
    const auto gift = _library->Get<FreeGiftData>();
    if (!gift || gift->NeverClaimed())
        return;
    // The gift is ready again 12 hours after it was last collected: collected at 08:00 and looked
    // at by 15:00, it gives a reminder in 5 hours, 18000 seconds. A gift never claimed has no such
    // time to count from and is turned away above.
    const DateTime ready = gift->DailyCollectTime + TimeSpan::FromHours(12);
    if (ready <= ServerTime::Now())
        return;
    Remind(Whole(ready - ServerTime::Now()), Localize("FreeDailyGiftAvailable"));
}

void NotificationPiggyBank::CreateNotifications() {
    std::shared_ptr<EventState> state;
    // The call fills `state`; it is tested as well because its end time is read next.
    if (!_piggyBank->IsPiggyBankActive(state) || !state)
        return;
    const double seconds = (state->EndsIn - ServerTime::Now()).TotalSeconds();
    const int lead = _minutesBeforeExpiring * 60;
    // With exactly the lead left, or less, the warning would come too late to be one and is
    // dropped.
    if (seconds <= lead)
        return;
    Remind(static_cast<int>(seconds - lead), Localize("PiggyBankAboutToEnd"));
}

void NotificationPyramid::CreateNotifications() {
    if (!_events->IsEventActive(TlEventType::Pyramid))
        return;
    // Kept as a fraction until the lead is off; the cast below then drops the part of a second.
    const double seconds = (_events->GetEventEnd(TlEventType::Pyramid) - ServerTime::Now()).TotalSeconds();
    const int lead = _minutesBeforeExpiring * 60;
    if (seconds <= lead)
        return;
    Remind(static_cast<int>(seconds - lead), Localize("PyramidAboutToEnd"));
}

void NotificationRealtimeTournament::CreateNotifications() {
    const RealtimeTournamentData* active = _tournaments->GetActiveTournament();
    if (!active)
        return;
    const int left = Whole(_tournaments->GetTournamentTimeLeft(active));
    // The leads are tested one by one, so a late pause still gets the reminders ahead of it. With
    // leads of, say, 3600, 600 and 0 and 1000 seconds left, the first is dropped and the others
    // come after 400 and 1000 seconds. The lead of 0 marks the end itself.
    for (const auto& [lead, key] : {std::pair{_secondsBeforeFirstExpiring, "TournamentAboutToEnd"},
                                    {_secondsBeforeSecondExpiring, "TournamentAlmostEnded"},
                                    {0, "TournamentEndedNotif"}})
        if (left > lead)
            Remind(left - lead, Localize(key));
}

void NotificationRolls::CreateNotifications() {
    if (!_profile->GetProfileData() || !_events->IsEventActive(TlEventType::BoardGame))
        return;
    const auto currencies = _library->Get<Currencies>();
    const SettingsService::Refill refill = _settings->GetRollsSettings();
    // The amount divides the deficit below, so it must be at least 1.
    if (!currencies || refill.Amount < 1)
        return;
    const int deficit = refill.Max - currencies->Rolls;
    if (deficit < 1)
        return;
    // Counts only up to full rolls, with no reminder at half. Missing 20 at 8 every 30 minutes
    // takes 3 refills; with 300 seconds to the next, the delay is 3600 + 300 = 3900.
    const int refills = static_cast<int>(std::ceil(static_cast<double>(deficit) / refill.Amount));
    const int delay = (refills * refill.IntervalMinutes - refill.IntervalMinutes) * 60 +
                      Whole(currencies->TimeTillNextRolls(refill.IntervalMinutes));
    Log::Info("Will notify full after {} seconds", delay);
    Remind(delay, Localize("RollsRefilledTimeToPlay"));
}

void NotificationShield::CreateNotifications() {
    Log::Info("Creating Shields Notifications!");
    const auto currencies = _library->Get<Currencies>();
    if (!currencies)
        return;
    // An expiry in the past, which is negative here, becomes 0 and ends at the next check.
    const int seconds = std::max(0, Whole(currencies->UnlimitedLivesExpire - ServerTime::Now()));
    if (seconds < 1)
        return;
    const int lead = MinutesBeforeExpiring * 60;
    // The early warning needs more time than its lead, while the reminder of the expiry itself is
    // queued in either case. A shield with less than the lead left therefore gets the second one
    // alone.
    if (seconds > lead)
        Remind(seconds - lead, Localize("YourShieldsWillExpireSoon"));
    Remind(seconds, Localize("YourShieldsExpired"));
}

void NotificationSocialEvent::CreateNotifications() {
    const auto data = _library->Get<SocialEventData>();
    // Reminds only while the complete time lies ahead; a default DateTime stands for one never
    // set.
    if (!data || data->EventCompleteTime == DateTime() || data->EventCompleteTime <= ServerTime::Now())
        return;
    // Falls a day after the last daily claim: claimed 6 hours ago, it comes in 18 hours, 64800
    // seconds.
    Remind(Whole(data->EventDailyClaimTime + TimeSpan::FromDays(1) - ServerTime::Now()),
           Localize("SocialEventNotification", 25));
}

void NotificationSocialEventEnd::CreateNotifications() {
    const auto data = _library->Get<SocialEventData>();
    // Keeps quiet while the complete time lies ahead, the very condition NotificationSocialEvent
    // requires, so at any one moment only one of the two creators has something to queue. A
    // missing record does not prevent the reminder.
    if (!_events->IsEventActive(TlEventType::SocialEvent) || (data && data->EventCompleteTime > ServerTime::Now()))
        return;
    const int seconds = Whole(_events->GetEventEnd(TlEventType::SocialEvent) - ServerTime::Now());
    const int lead = _minutesBeforeExpiring * 60;
    if (seconds < lead + 1)
        return;
    Remind(seconds - lead, Localize("SocialEventEndNotification"));
}

void NotificationSpecialOffer::CreateNotifications() {
    const auto offer = _offers->GetActiveSimpleOffer();
    if (!offer)
        return;
    const double minutes = (offer->ValidUntil - ServerTime::Now()).TotalMinutes();
    if (minutes <= _minutesBeforeExpiring)
        return;
    const std::string text = Localize("LimitedTimeOfferWillExpireSoon");
    // Builds its notification directly because it has its own title, a longer iOS text with the
    // call to play added, and user data that comes back with the tap.
    AddNotification(CreateNotification(
        SecondsOf(minutes - _minutesBeforeExpiring), text, Format("{} {}", text, Localize("PlayNow")),
        Localize("PlayNow"), std::map<std::string, std::string>{{"event_type", "NOTIFICATION_SPECIAL_OFFER_SOON"}}));
}

void NotificationTeamGift::CreateNotifications() {
    int64_t seconds = 0;
    // The call also writes the seconds left into `seconds`. A gift that can be claimed now needs
    // no reminder, and neither does one without a positive wait.
    if (_teams->CanClaimTeamGift(seconds) || seconds < 1)
        return;
    Remind(static_cast<int>(seconds), Localize("NotificationTeamGiftAvailable"));
}

void NotificationTeamTournament::CreateNotifications() {
    const TeamTournamentData* tournament = _tournaments->GetActiveTournament(false);
    if (!tournament)
        return;
    const double minutes = (DateTime::FromUnixTimestamp(tournament->ValidUntil) - ServerTime::Now()).TotalMinutes();
    // The two warnings are tested separately: once the first lead has passed, the second can still
    // be queued.
    if (minutes > _minutesBeforeFirstExpiring)
        Remind(SecondsOf(minutes - _minutesBeforeFirstExpiring), Localize("TeamTournamentAlmostEnded"));
    if (minutes > _minutesBeforeSecondExpiring)
        Remind(SecondsOf(minutes - _minutesBeforeSecondExpiring), Localize("TeamTournamentAboutToEnd"));
}

void NotificationTournament::CreateNotifications() {
    const TournamentProgress* tournament = _tournaments->GetActiveTournament();
    if (!tournament)
        return;
    const double minutes =
        (DateTime::FromUnixTimestamp(tournament->TournamentEndsIn) - ServerTime::Now()).TotalMinutes();
    // Warns up to twice before the end, each time only if more than that lead is left. The end
    // itself is announced by NotificationEndTournament, which reads the same active tournament.
    if (minutes > _minutesBeforeFirstExpiring)
        Remind(SecondsOf(minutes - _minutesBeforeFirstExpiring), Localize("TournamentAlmostEnded"));
    if (minutes > _minutesBeforeSecondExpiring)
        Remind(SecondsOf(minutes - _minutesBeforeSecondExpiring), Localize("TournamentAboutToEnd"));
}

void NotificationTradeShopRestock::CreateNotifications() {
    const auto stats = _library->Get<GameStats>();
    // As long as the player has bought nothing, no stock is waiting to be refilled, so the restock
    // is not worth announcing.
    if (!stats || stats->TradeShopPurchasedStock.empty())
        return;
    const TimeSpan left = _tradeShop->RestockTime();
    if (left > TimeSpan())
        Remind(Whole(left), Localize("TradeShopRestockNotification"));
}

void NotificationWeMissedYou::Initialize() {
    _rand.seed(std::random_device()());
    const NotificationContent content{"Pairtile", "Come back Friend! Time to hit the Jackpot!",
                                      "Come back Friend! Time to hit the Jackpot!", std::nullopt};
    // Three equal entries make the ids 0, 1 and 2 valid for GetGenericNotifications.
    _notificationContents = {content, content, content};
}

void NotificationWeMissedYou::GetGenericNotifications(int id, int time,
                                                      std::optional<std::map<std::string, std::string>> userData) {
    // An id outside the list adds nothing and reports nothing; the check on negatives comes before
    // the index is used.
    if (id < 0 || id >= static_cast<int>(_notificationContents.size()))
        return;
    const NotificationContent& content = _notificationContents[id];
    AddNotification(CreateNotification(time, content.AndroidText, content.IosText, content.Title, std::move(userData)));
}

int NotificationWeMissedYou::GetRandomNumber(const std::vector<int>& allowedValues) {
    // An empty list has to leave here, since its size less 1 would wrap round to a huge unsigned
    // bound. The 0 returned then is a fallback, not one of the allowed values.
    if (allowedValues.empty())
        return 0;
    // Both bounds are inclusive, hence the size less 1: four values give indices 0 to 3, each
    // equally likely.
    std::uniform_int_distribution<size_t> pick(0, allowedValues.size() - 1);
    return allowedValues[pick(_rand)];
}
