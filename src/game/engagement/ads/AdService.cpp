/*
 * Keeps a rewarded and an interstitial ad loaded, shows them and pays for the rewarded ones.
 * EarlyInitialize starts the mediation, and its OnInitialized report starts the routines that
 * bring each kind to Ready. A show method sets _inProcess, stops the music and opens the touch
 * blocker; CloseLoading undoes this once the mediation reports the end, a failure or a reward. The
 * reward type, source and sub data are stored at the show request and read again at payment.
 * Reports hand their state changes to the main thread.
 */
#include "game/engagement/ads/AdService.h"

#include "assets/holders/AssetBundlePreloadService.h"
#include "core/threading/AsyncProcessor.h"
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
#include "economy/CurrencyOperationContext.h"
#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonMapper.h"
#include "engine/system/IClock.h"
#include "events/core/EventService.h"
#include "events/core/EventState.h"
#include "events/core/TlEventDescriptor.h"
#include "game/engagement/ads/watched/AdWatchedController.h"
#include "net/attribution/SonderService.h"
#include "net/attribution/SonderTelemetryService.h"
#include "net/config/ConfigService.h"
#include "net/profile/DataLoader.h"
#include "net/telemetry/EventQueue.h"
#include "net/telemetry/ExceptionHandler.h"
#include "ui/audio/AudioController.h"
#include "ui/dialogs/TouchBlockerController.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>
#include <cmath>

class ConsentController;

REGISTER_SERVICE(AdService);

namespace {

// AvailabilityRoutine waits this long between two looks at the mediation, while PingEverySeconds
// and FetchEvery together pace PingRoutine.
constexpr double RecheckAfterSeconds = 3.0;
constexpr double PingEverySeconds = 15.0;
constexpr TimeSpan FetchEvery = TimeSpan::FromSeconds(60);
constexpr TimeSpan FailureQuietWindow = TimeSpan::FromMinutes(2);

/// The invariant text of a span: [-][d.]hh:mm:ss[.fffffff].
std::string SpanText(TimeSpan span) {
    // The sign is written once and the rest works on the magnitude.
    std::string text = span.Ticks() < 0 ? "-" : "";
    const int64_t ticks = span.Ticks() < 0 ? -span.Ticks() : span.Ticks();
    const int64_t days = ticks / TimeSpan::TicksPerDay;
    if (days > 0)
        text += Format("{}.", days);
    const int64_t seconds = ticks / TimeSpan::TicksPerSecond;
    // The remainder by 24 drops the whole days, which are already in the text: 1 day, 2 hours, 3
    // minutes and 4.5 seconds give 1.02:03:04.5000000.
    text += Format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    if (const int64_t fraction = ticks % TimeSpan::TicksPerSecond; fraction != 0)
        text += Format(".{:07}", fraction);
    return text;
}

// Numbers other than 1 and 2 count as Unknown. StartFlow tests the raw number by the same rule, so
// the two have to change together.
ConsentDialogState ToConsentState(int state) {
    return state == 1   ? ConsentDialogState::Applies
           : state == 2 ? ConsentDialogState::DoesNotApply
                        : ConsentDialogState::Unknown;
}

} // namespace

// Start-up and the mediation's life.

void AdService::EarlyInitialize() {
    Log::Info("AdService :: Initialize");
    // The listener and the key are in place before Initialize, so that the report of a finished
    // start already finds this object.
    _mediation->SetListener(this);
    _mediation->SetSdkKey(_settings->SdkKey);
    _mediation->Initialize();
    TryResetLastAdsCap();
}

void AdService::Dispose() {
    _mediation->SetListener(nullptr);
    _availRewardedRoutine.Cancel();
    _availInterstitialRoutine.Cancel();
}

void AdService::Tick() {
    // The frame's time is cut to whole seconds, so the cap is checked at most once a second
    // however often Tick runs. The monotonic clock keeps a changed device time from disturbing
    // this.
    const int second = static_cast<int>(_deviceClock->Monotonic().TotalSeconds());
    if (second == _lastSecond)
        return;
    _lastSecond = second;
    TryResetLastAdsCap();
}

void AdService::OnInitialized(const AdsMediationConfiguration& configuration) {
    const auto stats = _data->Get<GameStats>();
    // Missing stats count as a refusal of all three, which leads on to StartFlow.
    const bool accepted = stats && stats->PrivacyPolicyAccepted;
    const bool advertisement = stats && stats->SupportAdvertisement;
    const bool privacy = stats && stats->SupportPrivacyPolicy;
    _adjustService->Initialize();
    _consentState = ToConsentState(configuration.ConsentDialogState);
    RequestNewInterstitialAd();
    RequestNewRewardedAd();
    // A repeated report must not start a second endless loop beside the first.
    if (!_rewardedPingRoutine.IsRunning())
        _rewardedPingRoutine = PingRoutine();
    // Loading has been requested above in either case; this only decides whether StartFlow is
    // needed. All three stored answers and the mediation's own consent must be there to skip it.
    if (accepted && advertisement && privacy && _mediation->HasUserConsent()) {
        Log::Info("User has consent already");
        return;
    }
    StartFlow(configuration.ConsentDialogState);
}

void AdService::StartFlow(int consentDialogState) {
    // Only state 1 opens the dialog. State 2 and unknown numbers just write a log line.
    if (consentDialogState == 2) {
        Log::Info("No need to show consent dialog, proceed with initialization");
    } else if (consentDialogState != 1) {
        Log::Info("Consent dialog state is unknown. Proceed with initialization, but check if the consent");
    } else {
        Log::Info("Show user consent dialog");
        _orchestrator->Open<ConsentController>();
    }
}

void AdService::OnConsentDialogDismissed() {
    [[maybe_unused]] const bool consents = _mediation->HasUserConsent();
}

// Keeping an ad of each kind loaded.

const std::string& AdService::UnitOf(AdKind kind) const {
    return kind == AdKind::Rewarded ? _settings->RewardedAdUnitId : _settings->InterstitialAdUnitId;
}

AdStatus AdService::Status(AdKind kind) const {
    return kind == AdKind::Rewarded ? _rewardedAdStatus : _interstitialAdStatus;
}

// Only the rewarded kind announces its changes by a signal; the interstitial status is simply
// stored.
void AdService::SetStatus(AdKind kind, AdStatus status) {
    if (kind == AdKind::Rewarded)
        SetRewardedAdStatus(status);
    else
        _interstitialAdStatus = status;
}

void AdService::SetRewardedAdStatus(AdStatus status) {
    // AvailabilityRoutine sets Checking on every pass, and without this test each pass would fire
    // the signal again.
    if (status == _rewardedAdStatus)
        return;
    // Stored before the signal fires, so a receiver that asks for the status gets the new one.
    _rewardedAdStatus = status;
    _signals->Fire(RewardedAdStatusChangedSignal{status});
}

// Does nothing while a routine of this kind is running, so PingRoutine and the ad reports can call
// it at any time without starting parallel loads.
void AdService::RequestNewRewardedAd() {
    if (!_mediation->IsInitialized() || _availRewardedRoutine.IsRunning())
        return;
    _availRewardedRoutine = AvailabilityRoutine(AdKind::Rewarded);
}

void AdService::RequestNewInterstitialAd() {
    if (!_mediation->IsInitialized() || _availInterstitialRoutine.IsRunning())
        return;
    _availInterstitialRoutine = AvailabilityRoutine(AdKind::Interstitial);
}

Async<> AdService::AvailabilityRoutine(AdKind kind) {
    // If the mediation already holds an ad, the loop is skipped and the status goes from Check
    // straight to Ready.
    SetStatus(kind, AdStatus::Check);
    // A kind that cannot be filled asks again every few seconds until an ad arrives.
    while (!_mediation->IsAdReady(kind, UnitOf(kind))) {
        SetStatus(kind, AdStatus::Checking);
        _mediation->LoadAd(kind, UnitOf(kind));
        co_await Delay(RecheckAfterSeconds);
    }
    SetStatus(kind, AdStatus::Ready);
}

Async<> AdService::PingRoutine() {
    while (true) {
        // After a request at second 0, the passes near 15, 30 and 45 do nothing, and the first one
        // at or after 60 asks again. Only the rewarded kind is renewed here.
        if (ServerTime::Now() - _lastFetchTime >= FetchEvery) {
            _lastFetchTime = ServerTime::Now();
            RequestNewRewardedAd();
        }
        co_await Delay(PingEverySeconds);
    }
}

// Showing ads.

void AdService::ShowRewardedVideo(std::string type, int subData, std::string fromType) {
    // TryGiveReward reads these fields when the reward report comes in, so they have to be set
    // before the ad is shown.
    _currentAdRewardType = std::move(type);
    _currentFromType = std::move(fromType);
    _currentAdRewardSubData = subData;
    ExceptionHandler::Log("show-rewarded-video");
    if (_rewardedAdStatus != AdStatus::Ready)
        return;
    _audioController->StopThemeSound();
    // CloseLoading looks at this flag to know that music, blocker and after-action still have to
    // be dealt with.
    _inProcess = true;
    _orchestrator->Open<TouchBlockerController>();
    _whenWasRewardedAdShown = _deviceClock->UtcNow();
    _eventQueue->Enqueue("RewardedStart", Json(_currentFromType));
    // A rewarded ad moves the interstitial's show time as well.
    _lastInterstitialAdShowTime = ServerTime::Now();
    if (const auto adData = _data->Get<AdData>()) {
        const int limit = PeriodLimit();
        // The counter rises only for players in the audience, because && stops before the
        // increment otherwise. With a limit of 5 and 4 already watched, this ad makes it 5 and is
        // reported; later ones in the same period are reported too. The count goes up when the ad
        // starts, not when it is paid.
        if (HasAudience(AudienceType::LimitedRewarded) && ++adData->RewardedWatchedInLastPeriod >= limit)
            _eventQueue->Enqueue("RewardedLimitReached", Json(adData->RewardedWatchedInLastPeriod));
        // This counter is separate from the one above but is held against the same limit. A player
        // in both audiences raises both.
        if (HasAudience(AudienceType::LimitedAds) && LimitedAdsFestivalConditions() &&
            ++adData->LimitedAdsWatchedInLastPeriod >= limit)
            _eventQueue->Enqueue("LimitedAdLimitReached", Json(adData->LimitedAdsWatchedInLastPeriod));
    }
    ShowRewardedAd();
}

void AdService::ShowRewardedAd() {
    if (!_mediation->IsInitialized())
        return;
    // Comes before ShowAd because a full-screen ad can pause and resume the app, and the sync on
    // that resume is to be left out.
    _dataLoader->DisableNextSyncOnResume();
    _mediation->ShowAd(AdKind::Rewarded, _settings->RewardedAdUnitId);
}

void AdService::ShowInterstitialVideo(std::function<void()> afterAdWatchedAction) {
    // With no ad ready the action runs at once, so the caller's flow goes on either way. An empty
    // action is tested first, since calling an empty std::function throws.
    if (_interstitialAdStatus != AdStatus::Ready) {
        if (afterAdWatchedAction)
            afterAdWatchedAction();
        return;
    }
    _audioController->StopThemeSound();
    _inProcess = true;
    _lastInterstitialAdShowTime = ServerTime::Now();
    // Kept until CloseLoading hands it to the main thread, after the ad was hidden or failed to
    // show.
    _afterAdWatchedAction = std::move(afterAdWatchedAction);
    _orchestrator->Open<TouchBlockerController>();
    _whenWasInterstitialAdShown = _deviceClock->UtcNow();
    _eventQueue->Enqueue("InterstitialStart");
    ShowInterstitialAd();
}

void AdService::ShowInterstitialAd() {
    if (!_mediation->IsInitialized())
        return;
    _dataLoader->DisableNextSyncOnResume();
    _mediation->ShowAd(AdKind::Interstitial, _settings->InterstitialAdUnitId);
}

std::string AdService::AdRewardTelemetry() const {
    return Json::Object({{"Type", _currentFromType}, {"Rewards", ToJson(GetRewards(_currentAdRewardType))}}).ToText();
}

void AdService::TryGiveReward() {
    const std::vector<PlayerCurrency> rewards = GetRewards(_currentAdRewardType);
    const CurrencyOperationContext context = CurrencyOperationContext::AdReward();
    const bool repair = _currentAdRewardType == AdType::UnitRepair;
    if (repair) {
        // TODO(village): UnitUpgradeService::RewardedFixSingleUnit(_currentAdRewardSubData) repairs the unit
        _eventQueue->Enqueue("RewardRepairDone",
                             Json::Object({{"UnitIndex", std::to_string(_currentAdRewardSubData)}}));
    } else {
        // Coins are unfrozen before their deposit; the other currencies are deposited directly.
        for (const PlayerCurrency& reward : rewards) {
            if (reward.Type == CurrencyType::Coins)
                _currencyTweens->FreezeCoins(false);
            _playerCurrencyService->TryDeposit(reward, context);
        }
    }
    // A unit repair does not count as a watched ad and opens no AdWatchedController. Without a
    // profile or stats the count, the popup and the signal are skipped too, though the deposits
    // above have been made.
    if (const auto stats = _data->Get<GameStats>(); !repair && _profileDataService->GetProfileData() && stats) {
        ++stats->AdsWatchedDaily;
        _orchestrator->Open<AdWatchedController>(_currentAdRewardType);
        int watched = 0;
        int limit = 0;
        // Only the returned answer matters here; the two numbers are not read afterwards.
        if (HasReachedSlicedRewardedAdLimit(watched, limit))
            _justWatchedLastAd = ServerTime::Now().ToUnixTimestamp();
        _signals->Fire(AdsWatchedDailyChangedSignal{});
    }
    _eventQueue->Enqueue("RewardDone",
                         Json(Json::Object({{"Type", _currentFromType}, {"Rewards", ToJson(rewards)}}).ToText()));
    CloseLoading();
}

void AdService::CloseLoading() {
    // Both the reward and the hiding of one ad lead here, in whichever order they arrive. The
    // first call clears the flag, so the second does not restart the theme.
    if (_inProcess) {
        _inProcess = false;
        _orchestrator->Close<TouchBlockerController>();
        _audioController->PlayTheme("HomeTheme");
        // The exchange empties the member as it hands the action over, so one action is not queued
        // twice.
        if (_afterAdWatchedAction)
            _async->MoveToMainThread(std::exchange(_afterAdWatchedAction, nullptr));
    } else if (_orchestrator->PopupActiveOrQueued(UiBlueprintType::TouchBlocker)) {
        // No ad is in progress but the blocker is still open or queued, so it alone is closed,
        // without touching music or after-action.
        _orchestrator->Close<TouchBlockerController>();
    }
}

// The mediation's reports.

void AdService::OnAdLoadFailed(AdKind kind, const std::string& adUnitId, int errorCode) {
    // The lambda takes kind and error code by value, because it can run after this method has
    // returned.
    _async->MoveToMainThread(
        WeakCallback(this, [this, kind, errorCode] { OnLoadFailedOnMainThread(kind, errorCode); }));
}

void AdService::OnLoadFailedOnMainThread(AdKind kind, int errorCode) {
    // A running AvailabilityRoutine is not stopped by this: its next pass sets Checking and asks
    // for an ad again.
    SetStatus(kind, AdStatus::Check);
    // Despite their names these members hold the end of the quiet time, not the time of the last
    // message. Each kind has its own, and the reference makes the assignment below write to the
    // right one. Failures at 0:00, 0:03 and 2:01 are reported at the first and the last.
    DateTime& quietUntil = kind == AdKind::Rewarded ? _lastRewardedAdFailMessage : _lastInterstitialAdFailMessage;
    if (ServerTime::Now() < quietUntil)
        return;
    quietUntil = ServerTime::Now() + FailureQuietWindow;
    if (errorCode == IAdsMediation::ErrorCodeNoFill)
        _eventQueue->Enqueue("admob-error-no-fill");
    else
        _eventQueue->Enqueue(kind == AdKind::Rewarded ? "RewardedError" : "InterstitialError", Json(errorCode));
    // An ad that is on screen keeps its touch blocker, its music and its after-action: the failed load is the next
    // ad's, not this one's.
    Log::Error("AdService :: OnFetchError : {}", errorCode);
}

// Both kinds report under the same event name, so the ad unit id is what tells them apart.
void AdService::OnAdDisplayFailed(AdKind kind, const std::string& adUnitId, int errorCode) {
    // A video that failed to show paid nothing, so only the failure is reported.
    _eventQueue->Enqueue(
        "RewardFailedToDisplay",
        Json::Object({{"adUnitId", adUnitId}, {"errorCode", errorCode}, {"rewardType", _currentFromType}}));
    _async->MoveToMainThread(WeakCallback(this, [this, kind] {
        // For an interstitial this also releases the stored after-action, so the caller goes on
        // although no ad was seen. The replacement is requested afterwards.
        CloseLoading();
        if (kind == AdKind::Rewarded)
            RequestNewRewardedAd();
        else
            RequestNewInterstitialAd();
    }));
}

void AdService::OnAdDisplayed(AdKind kind, const std::string& adUnitId) {
    if (kind == AdKind::Rewarded)
        _eventQueue->Enqueue("RewardedDisplayed");
    else
        _async->MoveToMainThread(WeakCallback(this, [this] { _eventQueue->Enqueue("InterstitialVideoStarted"); }));
}

void AdService::OnAdHidden(AdKind kind, const std::string& adUnitId) {
    if (kind == AdKind::Interstitial) {
        _eventQueue->Enqueue("InterstititalHidden");
        _async->MoveToMainThread(WeakCallback(this, [this] {
            // This second report adds the time since ShowInterstitialVideo noted the start. A
            // difference of 31.5 seconds is sent as 00:00:31.5000000.
            _eventQueue->Enqueue(
                "InterstititalHidden",
                Json::Object({{"adTimeSpent", SpanText(_deviceClock->UtcNow() - _whenWasInterstitialAdShown)}}));
            CloseLoading();
            RequestNewInterstitialAd();
        }));
        return;
    }
    // Hiding a rewarded ad pays nothing by itself; payment comes only through OnRewardReceived.
    _adjustTelemetryService->Log("watch_rewarded");
    _eventQueue->Enqueue("RewardedHidden");
    _async->MoveToMainThread(WeakCallback(this, [this] {
        CloseLoading();
        RequestNewRewardedAd();
    }));
}

void AdService::OnRewardReceived(const std::string& adUnitId, const std::string& label, int amount) {
    // The mediation's label and amount are only logged. What is paid comes from GetRewards for the
    // type stored by ShowRewardedVideo.
    Log::Info("On Ad Received Reward event {} {}", label, amount);
    _async->MoveToMainThread(WeakCallback(this, [this] { TryGiveReward(); }));
}
