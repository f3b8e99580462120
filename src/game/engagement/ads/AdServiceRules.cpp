// The ad service's rules: which videos may be offered, how many a day, and what they pay.

#include "assets/holders/AssetBundlePreloadService.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileDataService.h"
#include "data/configs/ConfigManifestService.h"
#include "data/configs/DynamicConfig.h"
#include "data/currency/Currencies.h"
#include "data/profile/AdRecords.h"
#include "data/profile/MeUserData.h"
#include "data/profile/Upgrades.h"
#include "economy/CurrencyAdjustmentService.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "events/core/EventService.h"
#include "events/core/EventState.h"
#include "events/core/TlEventDescriptor.h"
#include "game/engagement/ads/AdConfigs.h"
#include "game/engagement/ads/AdService.h"
#include "game/village/UnitUpgradeService.h"
#include "net/config/ConfigService.h"

#include <algorithm>

namespace {

// Decides whether a rewarded video or an interstitial may be offered, and builds what the buttons
// and rewards show for it. ButtonData is the widest path: it asks IsAdTypeAvailable, which passes
// through the basic requirements to the rule of the reward type, and then builds the regular and
// the sliced presentation. The methods share the player's GameStats and AdData records, the ad
// statuses and the remote configs, where a usable remote value wins over the built-in settings.
// The daily count is cleared and the next reset scheduled in TryResetLastAdsCap, while the shorter
// period windows roll over inside the rewarded check itself.
constexpr const char* BoardGameGroup = "board_game";
constexpr int MinutesInDay = 1440;

} // namespace

// Without user data the player belongs to no audience, so every rule that demands one refuses, and
// the limits tied to one do not apply.
bool AdService::HasAudience(AudienceType type) const {
    const auto me = _data->Get<MeUserData>();
    return me && std::ranges::count(me->AudienceTypes, type) > 0;
}

bool AdService::IsUserBuyer() const {
    const auto stats = _profileDataService->GetProfileData() ? _data->Get<GameStats>() : nullptr;
    return stats && stats->TotalRegularPurchases > 0;
}

bool AdService::MinRequiredSpinsReached() const {
    const auto stats = _data->Get<GameStats>();
    const int spins = stats ? stats->TotalSpins : 0;
    // A positive remote minimum replaces the built-in one, even when it is lower. Zero or less
    // counts as not set.
    if (const auto ads = _configService->GetAdsConfig(); ads && ads->MinSpinsRequired > 0)
        return spins >= ads->MinSpinsRequired;
    return spins >= _settings->TotalSpinsRequired;
}

int AdService::GetAdLimit() const {
    if (!_profileDataService->GetProfileData()) {
        Log::Error("No profile data returning DEFAULT_REGULAR_AD_LIMIT");
        return DefaultRegularAdLimit;
    }
    const auto config = _data->Get<DynamicConfig>();
    // The conditional yields a temporary optional, which the const reference keeps alive to the
    // end of the function.
    const auto& limits = config ? config->Get(DynamicConfigKeys::AdLimitData) : std::nullopt;
    // A cap below 1 counts as not set, so remote data cannot switch ads off with 0: it brings back
    // the default of 100, or 50 for buyers.
    const int regular = limits && limits->RegularCap >= 1 ? limits->RegularCap : DefaultRegularAdLimit;
    const int buyer = limits && limits->BuyerCap >= 1 ? limits->BuyerCap : DefaultBuyerAdLimit;
    return IsUserBuyer() ? buyer : regular;
}

bool AdService::LimitReached(std::string_view) const {
    if (!_profileDataService->GetProfileData())
        return false;
    const auto stats = _data->Get<GameStats>();
    // The video that reaches the limit is the last one of the day.
    return stats && stats->AdsWatchedDaily >= GetAdLimit();
}

int AdService::PeriodMinutes() const {
    const auto config = _data->Get<DynamicConfig>();
    if (config && config->Get(DynamicConfigKeys::LimitedAdsConfig) &&
        config->Get(DynamicConfigKeys::LimitedAdsConfig)->LimitedAdsPeriodLenghtMinutes >= 1)
        return config->Get(DynamicConfigKeys::LimitedAdsConfig)->LimitedAdsPeriodLenghtMinutes;
    return _settings->RewardedSettings.LimitedAdsPeriodLenghtMinutes;
}

// The remote count is taken on the strength of the remote period length, so the two come from the
// same source. A valid length with a count of 0 therefore refuses every video in the window.
int AdService::PeriodLimit() const {
    const auto config = _data->Get<DynamicConfig>();
    if (config && config->Get(DynamicConfigKeys::LimitedAdsConfig) &&
        config->Get(DynamicConfigKeys::LimitedAdsConfig)->LimitedAdsPeriodLenghtMinutes >= 1)
        return config->Get(DynamicConfigKeys::LimitedAdsConfig)->LimitedAdsPerPeriod;
    return _settings->RewardedSettings.LimitedAdsPerPeriod;
}

bool AdService::PeriodAllows(DateTime& resetTime, int& watched) {
    // A window opens at the first check after the old one ended, not when a video is watched. With
    // a 60 minute period, a check at 10:05 on a window that ended at 9:30 sets the next end to
    // 11:05 and clears the count. Both arguments are references into the player's record, so the
    // change is kept there.
    if (resetTime < ServerTime::Now()) {
        resetTime = ServerTime::Now().AddMinutes(PeriodMinutes());
        watched = 0;
    }
    return watched < PeriodLimit();
}

// Takes the player's best festival, not the sum over festivals. Without an active one the best is
// 0, which still passes if the required minimum is 0 or less.
bool AdService::LimitedAdsFestivalConditions() const {
    std::vector<std::shared_ptr<EventState>> events;
    _eventService->GetActiveEvents(events);
    int best = 0;
    for (const auto& event : events) {
        if (!event || !_eventService->IsCorrectEventDescriptor(event->Type, TlEventDescriptor::FestivalEvent))
            continue;
        // Progress counts within the current stage, so the amounts of the stages already passed
        // are added back. Stage 2 with 30 progress, after stages of 100 and 150, gives 280 points.
        int points = event->Progress;
        for (int stage = 0; stage < event->Stage; ++stage)
            points += _eventService->GetAmountForStage(event->Type, stage).value_or(0);
        best = std::max(best, points);
    }
    return best >= _settings->RewardedSettings.LimitedAdsMinFestivalPoints;
}

bool AdService::IsBasicRewardedRequirementsMet(std::string_view type) {
    const auto stats = _data->Get<GameStats>();
    const int spins = stats ? stats->TotalSpins : 0;
    // Two spin minimums apply here, this one and that of MinRequiredSpinsReached, so the higher of
    // them decides.
    if (spins < _settings->RepairSettings.MinTotalSpins || _rewardedAdStatus != AdStatus::Ready ||
        !MinRequiredSpinsReached() || !HasAudience(AudienceType::Ads))
        return false;
    // With sliced ads on, neither the daily limit nor the period windows are consulted. The
    // used-up state is then expressed by the sliced button's hidden flag instead of a refusal
    // here.
    if (ShouldShowSlicedAds())
        return true;
    if (LimitReached(type))
        return false;
    const auto adData = _data->Get<AdData>();
    // The two audiences have separate windows and counts, and a player in both must pass both. A
    // refusal here returns before the second window is looked at, so that one is not rolled over.
    // Without ad data the windows do not restrict.
    if (HasAudience(AudienceType::LimitedRewarded) && adData &&
        !PeriodAllows(adData->RewardedPeriodResetTime, adData->RewardedWatchedInLastPeriod))
        return false;
    // The second window binds only players of this audience who have also earned enough festival
    // points; everyone else is through at this point.
    if (!HasAudience(AudienceType::LimitedAds) || !LimitedAdsFestivalConditions())
        return true;
    return !adData || PeriodAllows(adData->LimitedAdsPeriodResetTime, adData->LimitedAdsWatchedInLastPeriod);
}

// The board game group skips the spin minimums, the daily limit and the period windows; a loaded
// video and the audience are enough.
bool AdService::IsBasicRewardedRequirementsMetBoardGame(std::string_view) const {
    return _rewardedAdStatus == AdStatus::Ready && HasAudience(AudienceType::Ads);
}

// Enough tickets lift the per-type conditions of IsAdTypeAvailable, though not the basic
// requirements checked before. A missing wallet counts as 0 tickets.
bool AdService::IsSpecialCase() const {
    const auto wallet = _data->Get<Currencies>();
    const int tickets = wallet ? wallet->Tickets : 0;
    return _configManifestService->InGroup(BoardGameGroup) ? tickets >= _settings->SpecialCase.BoardSetupTotalTickets
                                                           : tickets >= _settings->SpecialCase.TotalTickets;
}

std::shared_ptr<const AdRewardConstData> AdService::AdRewardData() const {
    const auto upgrades = _data->Get<Upgrades>();
    if (!upgrades)
        return nullptr;
    // The level is first limited to those whose assets are ready, so the row can belong to a lower
    // level than the player has reached.
    const int level = _bundleService->ClampToReadyLevels(*upgrades).VillageLevel;
    const int rows = _data->Count<AdRewardConstData>();
    // The table may have fewer rows than there are levels; a level outside it gives null, which
    // IsAdTypeAvailable treats as no ad.
    return level >= 0 && level < rows ? _data->Get<AdRewardConstData>(level, false) : nullptr;
}

bool AdService::IsAdTypeAvailable(std::string_view type) {
    // The row is required for every type, including the board game, whose own rule does not read
    // it.
    const auto row = AdRewardData();
    if (!row)
        return false;
    if (_configManifestService->InGroup(BoardGameGroup)) {
        if (!IsBasicRewardedRequirementsMetBoardGame(type))
            return false;
    } else if (!IsBasicRewardedRequirementsMet(type)) {
        return false;
    }
    if (IsSpecialCase())
        return true;
    const auto wallet = _data->Get<Currencies>();
    if (type == AdType::BoardGame) {
        const auto stats = _data->Get<GameStats>();
        // Offered from the 40th roll in total, and only while 9 rolls or fewer are left.
        return stats && stats->TotalBoardGameRolls > 39 && wallet && wallet->Rolls < 10;
    }
    if (type == AdType::Village) {
        const auto upgrades = _data->Get<Upgrades>();
        if (!upgrades || upgrades->VillageLevel == 0)
            return false;
        return !_units->VillageMaxedOut() && row->Coins > 0;
    }
    if (type == AdType::Spinner)
        return row->Energy > 0 && wallet && wallet->Energy <= _settings->DisplayRequirements.MaxEnergy;
    // Unit repair also ends up here unless the special case applied, since it has its own check in
    // IsAdRepairAvailable.
    Log::Error("AdService :: IsAdTypeAvailable :: No Type Defined :: {}", type);
    return false;
}

bool AdService::IsAdRepairAvailable(int unitId) {
    // The audience is tested first, so for its members the basic check does not run and no period
    // window is rolled over.
    if (HasAudience(AudienceType::LimitedRewarded) || !IsBasicRewardedRequirementsMet(AdType::UnitRepair))
        return false;
    return std::ranges::count(_units->AdsRepairUnits, unitId) > 0 && _units->CanAffordUnitAdsRepair(unitId);
}

bool AdService::IsBasicInterstitialRequirementsMet() const {
    int64_t minSpins = _settings->InterstitialSettings.MinTotalSpins;
    const auto ads = _configService->GetAdsConfig();
    if (ads && ads->InterstitialConfig.MinSpins >= 1)
        minSpins = ads->InterstitialConfig.MinSpins;
    const auto stats = _data->Get<GameStats>();
    // Interstitials are for players who have never made a regular purchase; one purchase ends
    // them. Missing stats refuse.
    return stats && stats->TotalRegularPurchases < 1 && stats->TotalSpins >= minSpins &&
           _interstitialAdStatus == AdStatus::Ready;
}

bool AdService::HasTimeoutExpired() const {
    int64_t timeout = _settings->InterstitialSettings.TimeOutInSeconds;
    const auto ads = _configService->GetAdsConfig();
    if (ads && ads->InterstitialConfig.TimeOutInSeconds >= 1)
        timeout = ads->InterstitialConfig.TimeOutInSeconds;
    // The comparison is strict: with a timeout of 300 seconds, exactly 300 seconds after the last
    // show is still too early.
    return ServerTime::Now() > _lastInterstitialAdShowTime.AddSeconds(static_cast<double>(timeout));
}

bool AdService::IsInterstitialAdAvailable() const {
    return IsBasicInterstitialRequirementsMet() && HasTimeoutExpired() && HasAudience(AudienceType::InterstitialAds);
}

// The daily count.

DateTime AdService::ResetMomentLocal(int64_t unixSeconds) const {
    // Zero or less means no reset was ever scheduled. It maps to the earliest date, so
    // TryResetLastAdsCap sees it as past and schedules the first one.
    const DateTime moment = unixSeconds <= 0 ? DateTime::MinValue() : DateTime::FromUnixTimestamp(unixSeconds);
    return moment.InZone(ServerTime::DeviceUtcOffset());
}

void AdService::TryResetLastAdsCap() {
    if (!_profileDataService->GetProfileData())
        return;
    const auto stats = _data->Get<GameStats>();
    // Both sides are in local time; comparing the local clock with an unconverted moment would
    // shift the reset by the device's offset.
    if (!stats || ServerTime::LocalNow() <= ResetMomentLocal(stats->NextAdsCapRefresh))
        return;
    stats->AdsWatchedDaily = 0;
    _signals->Fire(AdsWatchedDailyChangedSignal{});
    // Without a new moment the old one would stay in the past, and each later call would clear the
    // count again.
    SetLastRefreshData();
}

void AdService::SetLastRefreshData() {
    const auto stats = _data->Get<GameStats>();
    if (!stats)
        return;
    DateTime next;
    if (ShouldShowSlicedAds()) {
        const auto config = _data->Get<DynamicConfig>();
        // The config and its limits are used unchecked because ShouldShowSlicedAds is true only
        // when both exist. Keep this inside that branch.
        const auto& limits = config->Get(DynamicConfigKeys::AdLimitData);
        int cooldown = IsUserBuyer() ? limits->CooldownInMinBuyer : limits->CooldownInMinRegular;
        if (cooldown == 0)
            cooldown = MinutesInDay;
        // The sliced cooldown runs from now, in minutes, and a configured 0 stands for a full day.
        next = ServerTime::Now().AddMinutes(cooldown);
    } else {
        // The regular reset falls at 02:00 UTC on the next UTC day. Called on Monday at 15:00 it
        // gives Tuesday 02:00; called on Tuesday at 01:00 it gives Wednesday 02:00, 25 hours
        // ahead.
        next = ServerTime::Now().ToUniversalTime().Date().AddDays(1).AddHours(2);
    }
    stats->NextAdsCapRefresh = next.ToUnixTimestamp();
}

// The sliced presentation.

bool AdService::ShouldShowSlicedAds() const {
    const auto config = _data->Get<DynamicConfig>();
    return config && config->Get(DynamicConfigKeys::AdLimitData) &&
           (config->Get(DynamicConfigKeys::AdLimitData)->SlicedAdsBuyer ||
            config->Get(DynamicConfigKeys::AdLimitData)->SlicedAdsRegular);
}

bool AdService::AbleToShowSlicedAds() const {
    const auto config = _data->Get<DynamicConfig>();
    if (!config || !config->Get(DynamicConfigKeys::AdLimitData))
        return false;
    return IsUserBuyer() ? config->Get(DynamicConfigKeys::AdLimitData)->SlicedAdsBuyer
                         : config->Get(DynamicConfigKeys::AdLimitData)->SlicedAdsRegular;
}

int AdService::GetSlicedAdLimit() const {
    if (!_profileDataService->GetProfileData()) {
        Log::Error("No profile data returning DEFAULT_REGULAR_AD_LIMIT");
        return DefaultSlicedRegularAdLimit;
    }
    const auto config = _data->Get<DynamicConfig>();
    if (!config || !config->Get(DynamicConfigKeys::AdLimitData))
        return DefaultSlicedRegularAdLimit;
    const AdLimitData& limits = *config->Get(DynamicConfigKeys::AdLimitData);
    const int regular = limits.SlicedRegularCap >= 1 ? limits.SlicedRegularCap : DefaultSlicedRegularAdLimit;
    const int buyer = limits.SlicedBuyerCap >= 1 ? limits.SlicedBuyerCap : DefaultSlicedBuyerAdLimit;
    if (!IsUserBuyer())
        return regular;
    const auto stats = _data->Get<GameStats>();
    // With a buyer cap of 5 and a regular cap of 3, a buyer's limit is 5 up to a count of 6, and 3
    // from 7 on.
    return stats && stats->AdsWatchedDaily <= buyer + 1 ? buyer : regular;
}

bool AdService::HasReachedSlicedRewardedAdLimit(int& currentlyWatched, int& limit) const {
    // Both outputs are set before any return, so a false answer with a limit of 0 means there was
    // no data. Callers test the limit before dividing by it.
    currentlyWatched = limit = 0;
    const auto stats = _data->Get<GameStats>();
    if (!_profileDataService->GetProfileData() || !stats)
        return false;
    currentlyWatched = stats->AdsWatchedDaily;
    limit = GetSlicedAdLimit();
    return currentlyWatched >= limit;
}

float AdService::GetSlicePercentage() const {
    int watched = 0;
    int limit = 0;
    if (HasReachedSlicedRewardedAdLimit(watched, limit) || limit <= 0)
        return 0;
    // One video watched of 3 leaves about 0.67. A reached limit has already returned 0, so the
    // result stays above 0 here.
    return 1 - static_cast<float>(watched) / static_cast<float>(limit);
}

DateTime AdService::GetRefreshTime() const {
    if (!_profileDataService->GetProfileData())
        return ServerTime::LocalNow();
    int watched = 0;
    int limit = 0;
    const auto stats = _data->Get<GameStats>();
    // The reset moment is given only once the limit is reached; before that the zero date tells
    // the view there is no countdown.
    if (HasReachedSlicedRewardedAdLimit(watched, limit) && stats)
        return ResetMomentLocal(stats->NextAdsCapRefresh);
    return DateTime::MinValue();
}

std::vector<AdSliceViewData> AdService::GetSliceData() const {
    int watched = 0;
    int limit = 0;
    std::vector<AdSliceViewData> slices;
    if (HasReachedSlicedRewardedAdLimit(watched, limit) || limit <= 0)
        return slices;
    for (int i = 0; i < limit; ++i)
        if (i == 0 || i >= watched)
            slices.push_back({false, static_cast<float>(i) / static_cast<float>(limit)});
    return slices;
}

// The buttons' states.

AdRegularButtonViewData AdService::GetRegularData(std::string_view type) const {
    if (ShouldShowSlicedAds())
        return {.Disabled = true};
    return {false, true, std::string(type), GetRewards(type)};
}

AdSliceButtonViewData AdService::GetSliceData(std::string_view type) const {
    if (!AbleToShowSlicedAds())
        return {.Disabled = true};
    int watched = 0;
    int limit = 0;
    const bool reached = HasReachedSlicedRewardedAdLimit(watched, limit);
    const auto stats = _data->Get<GameStats>();
    const int64_t now = ServerTime::Now().ToUnixTimestamp();
    // Collapses the button to its countdown once the limit is reached, but not within 300 seconds
    // of the last video, nor when less than 3600 seconds remain to the reset.
    const bool hidden = _profileDataService->GetProfileData() && stats && reached &&
                        now - _justWatchedLastAd >= DefaultSlicedJustWatchedLast &&
                        stats->NextAdsCapRefresh - now > DefaultSlicedAlmostRefreshed - 1;
    return {false,         true, hidden, std::string(type), GetRewards(type), GetSlicePercentage(), GetRefreshTime(),
            GetSliceData()};
}

// Not const, because the availability check may roll over a period window. An unavailable type
// returns before the rewards are worked out.
AdButtonViewData AdService::ButtonData(std::string_view rewardType, bool forceHide) {
    if (!IsAdTypeAvailable(rewardType))
        return {.Disabled = true};
    return {forceHide, _configManifestService->InGroup(BoardGameGroup), GetRegularData(rewardType),
            GetSliceData(rewardType)};
}

// Rewards.

std::vector<PlayerCurrency> AdService::GetDefaultRewards(std::string_view type) const {
    const bool sliced = ShouldShowSlicedAds();
    std::vector<PlayerCurrency> rewards;
    if (type == AdType::BoardGame) {
        rewards = {{CurrencyType::Rolls, sliced ? 5 : 10}, {CurrencyType::Coins, 500}};
    } else if (type == AdType::Spinner) {
        rewards = {{CurrencyType::Energy, sliced ? 5 : 10}, {CurrencyType::Coins, 500}};
    } else if (type == AdType::Village) {
        rewards = {{CurrencyType::Coins, 500}};
    } else if (type == AdType::UnitRepair) {
        const auto upgrades = _data->Get<Upgrades>();
        const int rows = _data->Count<AdRepairConstData>();
        int64_t coins = 0;
        if (upgrades && rows > 0)
            coins = _data->Get<AdRepairConstData>(std::clamp(upgrades->VillageLevel, 0, rows - 1), false)->Discount;
        rewards = {{CurrencyType::Coins, coins}};
    }
    if (const auto ads = _configService->GetAdsConfig())
        for (const ConfigWrapper::AdsDefaultData& entry : ads->Default)
            if (entry.Type == type && !entry.Currencies.empty())
                rewards = entry.Currencies;
    return rewards;
}

// Sources are tried in order: the dynamic config's entry for the type, then the ads config for the
// type and village level, then the defaults. Whichever is used, every reward goes through the
// currency adjustment before it is returned.
std::vector<PlayerCurrency> AdService::GetRewards(std::string_view type) const {
    const auto adjust = [this](std::vector<PlayerCurrency> rewards) {
        for (PlayerCurrency& reward : rewards)
            reward = _currencyAdjustment->AdjustCoinsByCoef(reward, false, 0);
        return rewards;
    };
    std::vector<PlayerCurrency> defaults = GetDefaultRewards(type);
    if (const auto config = _data->Get<DynamicConfig>()) {
        const auto entry = std::ranges::find(config->Get(DynamicConfigKeys::AdRewards), type, &AdRewards::AdType);
        if (entry != config->Get(DynamicConfigKeys::AdRewards).end())
            return adjust(entry->Rewards);
    }
    const auto upgrades = _data->Get<Upgrades>();
    const auto configured = _configService->GetAdsConfigNew(type, upgrades ? upgrades->VillageLevel : 0);
    return adjust(configured ? configured->Currencies : std::move(defaults));
}
