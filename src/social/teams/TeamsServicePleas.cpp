/*
 * Runs both sides of a plea: the player's own request with its cooldown and payouts, and the help
 * given to others within a daily allowance. Requests go out through the hub calls, and their
 * answers arrive later in callbacks. The state lives in the team cache, which is fetched anew in
 * each step and may be absent. Progress on the player's plea arrives both as chat entries and as
 * pushes, and both paths pay just the difference from the progress already stored.
 */
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/profile/MeUserData.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/signals/IncrementAchievementSignal.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertService.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsService.h"
#include "social/teams/TeamsSettings.h"

#include <algorithm>

// Pleas for lives and donations to the pleas of others. In the "board_game" group a plea asks for rolls.

CurrencyType TeamsService::PleaCurrency() const {
    // Asked at each payout, so a gain is paid in the currency of the player's group at that
    // moment, not at the time of the plea.
    return _manifest->InGroup(ConfigManifestService::BOARD_GAME) ? CurrencyType::Rolls : CurrencyType::Energy;
}

bool TeamsService::CanRequestEnergy() const {
    return GetRequestEnergyTimeLeft() == TimeSpan();
}

TimeSpan TeamsService::GetRequestEnergyTimeLeft() const {
    const DateTime next = GetNextRequestEnergyTime();
    const DateTime now = ServerTime::Now();
    // Clamped to zero, which CanRequestEnergy takes as ready: with the next request at 12:30,
    // 12:10 gives 20 minutes and 12:30 itself gives zero.
    return now >= next ? TimeSpan() : next - now;
}

DateTime TeamsService::GetNextRequestEnergyTime() const {
    const auto cache = Cache();
    return cache ? cache->NextEnergyRequestTime : DateTime();
}

bool TeamsService::RequestEnergy(std::function<void()> successCallback, std::function<void()> failureCallback) {
    // A refusal here shows an alert and returns false without running either callback. A return of
    // true means just that the request was sent; its outcome comes through the callbacks.
    if (!CanRequestEnergy()) {
        _alertService->CantRequestEnergyDonation(GetRequestEnergyTimeLeft());
        return false;
    }
    if (_energyRequestActive) {
        _alertService->CurrentRequestStillActive();
        return false;
    }
    const TeamsConfigValues values = PleaValues();
    _eventQueue->Enqueue("teams_request_energy");
    // While the answer is awaited, -1 keeps late pushes for the previous plea from matching, since
    // UpdateMyPlead takes positive ids alone from pushes.
    if (const auto cache = Cache())
        cache->CurrentPlead.Id = -1;
    // Read at sending and carried into the callback, so a config change in between does not alter
    // this plea's cooldown.
    const int cooldown = values.SpinRequestCooldownInMinutes;
    _calls->RequestEnergy({.TargetAmount = values.MaxPleadEnergyAmount},
                          WeakCallback<bool, int64_t>(
                              this, [this, cooldown, successCallback, failureCallback](bool success, int64_t pleaId) {
                                  // Fetched again because the answer comes later, when the cache
                                  // may be gone; a success without a cache is reported as a
                                  // failure.
                                  const auto cache = Cache();
                                  // A plea that the hub refused, or that never reached it, changes nothing: no
                                  // cooldown, no open plea.
                                  if (!success || !cache) {
                                      if (failureCallback)
                                          failureCallback();
                                      return;
                                  }
                                  // The cooldown runs from the answer, not from the sending: 60
                                  // minutes and an answer at 10:05 open the next request at 11:05.
                                  cache->NextEnergyRequestTime = ServerTime::Now().AddMinutes(cooldown);
                                  // Progress 0 is the base from which UpdateMyPlead works out each
                                  // payout, so it must be set together with the new id.
                                  cache->CurrentPlead = {.Id = pleaId, .Progress = 0, .Donors = {}};
                                  _energyRequestActive = true;
                                  if (successCallback)
                                      successCallback();
                                  _signal->Fire<TeamEnergyRequestedSignal>();
                              }));
    return true;
}

bool TeamsService::DonateEnergy(int64_t id, std::function<void(bool)> callback) {
    // Must run before the allowance is read, or one used up yesterday would still refuse today's
    // first donation.
    TryResetDailyDonationAmount();
    const auto cache = Cache();
    if (!cache || cache->RemainingDonations <= 0) {
        _alertService->DailySpinDonationLimitReached();
        return false;
    }
    // Relies on HelpedPleas, which TryAddPleaHelp fills from plea updates; sending a donation does
    // not add to it here.
    if (AlreadyDonatedToPlea(id)) {
        _alertService->AlreadyDonatedToUser();
        return false;
    }
    const int gain = PleaValues().DonationEnergyGain;
    _signal->Fire(IncrementAchievementSignal{AchievementType::HelpTeam, 1});
    _eventQueue->Enqueue("teams_donation", Json::Object({{"EnergyDonated", gain}}));
    _calls->DonateEnergy({.PleadId = id, .Amount = gain, .DonationLimit = _settings->MaxSpinDonation},
                         WeakCallback<bool>(this, [callback](bool success) {
                             if (callback)
                                 callback(success);
                         }));
    return true;
}

bool TeamsService::AutoDonateMaxEnergy(int64_t id, int64_t missingEnergy, std::function<void(bool)> callback) {
    // Unlike DonateEnergy, this sends the whole missing amount rather than the configured gain,
    // and it returns true whatever the hub answers later.
    _eventQueue->Enqueue("teams_auto_donation", Json::Object({{"EnergyDonated", missingEnergy}}));
    _calls->DonateEnergy({.PleadId = id, .Amount = missingEnergy, .DonationLimit = _settings->MaxSpinDonation},
                         WeakCallback<bool>(this, [callback](bool success) {
                             if (callback)
                                 callback(success);
                         }));
    return true;
}

bool TeamsService::CanDonateEnergy() const {
    // Reads the allowance as last refreshed; unlike DonateEnergy it does not start a new day by
    // itself.
    const auto cache = Cache();
    return cache && cache->RemainingDonations > 0;
}

bool TeamsService::AlreadyDonatedToPlea(int64_t id) const {
    const auto cache = Cache();
    return cache &&
           std::ranges::find(cache->HelpedPleas, id, &TeamCacheData::HelpedPleadData::Id) != cache->HelpedPleas.end();
}

bool TeamsService::TryAddPleaHelp(const PleadUpdatedRequest& plead) {
    const auto cache = Cache();
    // True means newly recorded: the same update by the player gives true once and false when
    // repeated, and updates by others are ignored.
    if (!cache || plead.UpdaterUserId != MyUserId() || AlreadyDonatedToPlea(plead.Id))
        return false;
    cache->HelpedPleas.push_back({plead.Id});
    return true;
}

void TeamsService::TryResetDailyDonationAmount() {
    const auto cache = Cache();
    if (!cache)
        return;
    const DateTime now = ServerTime::Now();
    const DateTime last = cache->LastSpinDonationRefresh;
    // Compares calendar days of server time, not 24 hours passed. The year comes first because
    // going from day 365 to day 1 of the next year would otherwise look like a step back.
    if (last.Year() < now.Year() || (last.Year() == now.Year() && last.DayOfYear() < now.DayOfYear())) {
        cache->LastSpinDonationRefresh = now;
        cache->RemainingDonations = _settings->MaxSpinDonation;
    }
}

void TeamsService::DepositPleaGain(int64_t increase) {
    if (increase > 0)
        _currency->TryDeposit(PleaCurrency(), increase, CurrencyOperationContext::SpinDonation());
}

void TeamsService::UpdateMyPlead(const ChatMessageEntry& data) {
    const auto cache = Cache();
    if (!cache || data.Id != cache->CurrentPlead.Id)
        return;
    // Taken before the progress is raised, or it would be zero. From 30, an entry of 45 pays 15;
    // an entry of 20 gives -10, which DepositPleaGain ignores.
    const int64_t increase = data.Progress - cache->CurrentPlead.Progress;
    // A history older than the pushes already paid does not take back what they gave.
    cache->CurrentPlead.Progress = std::max(cache->CurrentPlead.Progress, data.Progress);
    DepositPleaGain(increase);
    UpdatePleadDonors(data.Donors);
}

void TeamsService::UpdateMyPlead(int64_t pleaId, int64_t newAmount, const std::string& userId, bool) {
    const auto cache = Cache();
    // Once pushes for another plea of the player's, or an older push arriving late, paid lives twice.
    if (!cache || pleaId <= 0 || pleaId != cache->CurrentPlead.Id || newAmount <= cache->CurrentPlead.Progress)
        return;
    // From 10, a push of 25 pays 15 and credits those 15 to userId; the same push again stops at
    // the check above.
    const int64_t increase = newAmount - cache->CurrentPlead.Progress;
    cache->CurrentPlead.Progress = newAmount;
    DepositPleaGain(increase);
    UpdatePleadDonors(userId, increase);
}

void TeamsService::UpdatePleadDonors(const std::vector<PleadDonor>& donors) {
    const auto cache = Cache();
    if (!cache)
        return;
    // Merged rather than replaced, so a donor equal to one already listed is not added twice when
    // history and pushes overlap.
    for (const PleadDonor& donor : donors)
        if (std::ranges::find(cache->CurrentPlead.Donors, donor) == cache->CurrentPlead.Donors.end())
            cache->CurrentPlead.Donors.push_back(donor);
}

void TeamsService::UpdatePleadDonors(const std::string& userId, int64_t amount) {
    UpdatePleadDonors(std::vector{PleadDonor{amount, userId}});
}
