#pragma once

#include "engine/async/Async.h"
#include "engine/base/Enum.h"
#include "engine/di/Service.h"
#include "engine/system/DateTime.h"
#include "game/engagement/ads/AdViewData.h"
#include "platform/ads/IAdsConsent.h"
#include "platform/ads/IAdsMediation.h"

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class AsyncProcessor;
class AudioController;
class AssetBundlePreloadService;
class ConfigManifestService;
class ConfigService;
class CurrencyAdjustmentService;
class CurrencyTweens;
class DataLoader;
class EventQueue;
class EventService;
class ExceptionHandler;
class IClock;
class Library;
class PlayerCurrencyService;
class ProfileDataService;
class SignalBus;
class SonderService;
class SonderTelemetryService;
class UiOrchestrator;
struct AdRewardConstData;
struct AdServiceSettings;
struct GameStats;
enum class AudienceType;

/// Whether an ad of one kind can be shown.
NAMED_ENUM(AdStatus, Check = 0, Ready = 1, Checking = 2);

/// The rewarded status has changed.
struct RewardedAdStatusChangedSignal {
    AdStatus Status = AdStatus::Check;
};

/// The count of ads watched today has changed, or has been reset.
struct AdsWatchedDailyChangedSignal {};

/// What a rewarded video pays.
namespace AdType {
inline constexpr const char* Spinner = "spinner";
inline constexpr const char* BoardGame = "board_game";
inline constexpr const char* Village = "village";
inline constexpr const char* UnitRepair = "unit_repair";
} // namespace AdType

/// The one gateway to the ads mediation. It keeps one rewarded video and one interstitial loaded, shows them behind
/// a touch blocker, pays a watched video, counts the day's videos, and decides which videos may be offered.
class AdService final : public Owner,
                        public IEarlyInitializable,
                        public IDisposable,
                        public ITickable,
                        public IAdsMediationListener {
public:
    static constexpr int DefaultRegularAdLimit = 100;
    static constexpr int DefaultBuyerAdLimit = 50;
    static constexpr int DefaultSlicedRegularAdLimit = 3;
    static constexpr int DefaultSlicedBuyerAdLimit = 3;
    static constexpr int64_t DefaultSlicedJustWatchedLast = 300;
    static constexpr int64_t DefaultSlicedAlmostRefreshed = 3600;

    void EarlyInitialize() override;
    void Dispose() override;
    void Tick() override;

    /// An ad is on screen.
    bool InProcess() const { return _inProcess; }
    bool InterstitialAvailable() const { return _interstitialAdStatus == AdStatus::Ready; }
    bool RewardedAvailable() const { return _rewardedAdStatus == AdStatus::Ready; }
    AdStatus RewardedStatus() const { return _rewardedAdStatus; }

    /// A video whose reward is of `type`; `fromType` is its placement, for telemetry. Nothing happens unless one is
    /// ready.
    void ShowRewardedVideo(std::string type, int subData, std::string fromType);
    /// Runs the after-action once the interstitial has closed, or at once without one ready.
    void ShowInterstitialVideo(std::function<void()> afterAdWatchedAction);
    /// The consent window's answer. The desktop mediation needs nothing of it.
    void SetATE(bool enabled) {}

    // The rules: which videos may be offered, how many, and what they pay.
    bool IsAdTypeAvailable(std::string_view type);
    /// Rolls over expired period windows as a side effect.
    bool IsBasicRewardedRequirementsMet(std::string_view type);
    bool IsBasicRewardedRequirementsMetBoardGame(std::string_view type) const;
    bool IsAdRepairAvailable(int unitId);
    bool IsInterstitialAdAvailable() const;
    AdButtonViewData ButtonData(std::string_view rewardType, bool forceHide);
    std::vector<PlayerCurrency> GetRewards(std::string_view type) const;
    bool HasReachedSlicedRewardedAdLimit(int& currentlyWatched, int& limit) const;
    bool ShouldShowSlicedAds() const;
    bool AbleToShowSlicedAds() const;
    bool IsUserBuyer() const;
    bool HasAudience(AudienceType type) const;
    int GetAdLimit() const;
    int GetSlicedAdLimit() const;
    bool LimitReached(std::string_view type) const;
    bool MinRequiredSpinsReached() const;
    bool IsSpecialCase() const;
    bool LimitedAdsFestivalConditions() const;
    bool IsBasicInterstitialRequirementsMet() const;
    bool HasTimeoutExpired() const;
    std::vector<PlayerCurrency> GetDefaultRewards(std::string_view type) const;
    AdRegularButtonViewData GetRegularData(std::string_view type) const;
    AdSliceButtonViewData GetSliceData(std::string_view type) const;
    std::vector<AdSliceViewData> GetSliceData() const;
    float GetSlicePercentage() const;
    DateTime GetRefreshTime() const;
    /// The "AdRewards" row of the player's village level, or none.
    std::shared_ptr<const AdRewardConstData> AdRewardData() const;
    void TryResetLastAdsCap();
    void SetLastRefreshData();
    bool HasEnoughTimePassed(const GameStats&) const { return true; }
    /// Whether the consent rules apply to the player, as the ads platform said when it started.
    ConsentDialogState ConsentState() const { return _consentState; }

private:
    // The mediation's reports.
    void OnInitialized(const AdsMediationConfiguration& configuration) override;
    void OnConsentDialogDismissed() override;
    void OnAdLoaded(AdKind kind, const std::string& adUnitId) override {}
    void OnAdLoadFailed(AdKind kind, const std::string& adUnitId, int errorCode) override;
    void OnAdDisplayFailed(AdKind kind, const std::string& adUnitId, int errorCode) override;
    void OnAdDisplayed(AdKind kind, const std::string& adUnitId) override;
    void OnAdClicked(AdKind kind, const std::string& adUnitId) override {}
    void OnAdHidden(AdKind kind, const std::string& adUnitId) override;
    void OnRewardReceived(const std::string& adUnitId, const std::string& label, int amount) override;

    void StartFlow(int consentDialogState);
    void RequestNewRewardedAd();
    void RequestNewInterstitialAd();
    Async<> AvailabilityRoutine(AdKind kind);
    Async<> PingRoutine();
    void SetRewardedAdStatus(AdStatus status);
    void SetStatus(AdKind kind, AdStatus status);
    AdStatus Status(AdKind kind) const;
    const std::string& UnitOf(AdKind kind) const;
    void OnLoadFailedOnMainThread(AdKind kind, int errorCode);
    void ShowRewardedAd();
    void ShowInterstitialAd();
    void TryGiveReward();
    void CloseLoading();
    std::string AdRewardTelemetry() const;
    /// Rolls the window over when due, and answers whether its count is below the limit.
    bool PeriodAllows(DateTime& resetTime, int& watched);
    int PeriodLimit() const;
    int PeriodMinutes() const;
    DateTime ResetMomentLocal(int64_t unixSeconds) const;

    Inject<Library> _data;
    Inject<UiOrchestrator> _orchestrator;
    Inject<EventQueue> _eventQueue;
    Inject<EventService> _eventService;
    Inject<AssetBundlePreloadService> _bundleService;
    Inject<AsyncProcessor> _async;
    Inject<AdServiceSettings> _settings;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<AudioController> _audioController;
    Inject<PlayerCurrencyService> _playerCurrencyService;
    Inject<SonderTelemetryService> _adjustTelemetryService;
    Inject<ConfigService> _configService;
    Inject<SignalBus> _signals;
    Inject<CurrencyAdjustmentService> _currencyAdjustment;
    Inject<ProfileDataService> _profileDataService;
    ConsentDialogState _consentState = ConsentDialogState::Unknown;
    Inject<DataLoader> _dataLoader;
    Inject<SonderService> _adjustService;
    Inject<ConfigManifestService> _configManifestService;
    Inject<ExceptionHandler> _exceptionHandler;
    Inject<IAdsMediation> _mediation;
    Inject<IClock> _deviceClock;
    Inject<class UnitUpgradeService> _units;

    std::string _currentAdRewardType;
    std::string _currentFromType;
    int _currentAdRewardSubData = -1;
    std::atomic<bool> _inProcess = false;
    DateTime _lastInterstitialAdFailMessage;
    DateTime _lastRewardedAdFailMessage;
    DateTime _whenWasInterstitialAdShown;
    DateTime _whenWasRewardedAdShown;
    DateTime _lastInterstitialAdShowTime;
    int64_t _justWatchedLastAd = 0;
    std::function<void()> _afterAdWatchedAction;
    AdStatus _interstitialAdStatus = AdStatus::Check;
    AdStatus _rewardedAdStatus = AdStatus::Check;
    Async<> _availRewardedRoutine;
    Async<> _availInterstitialRoutine;
    Async<> _rewardedPingRoutine;
    DateTime _lastFetchTime;
    int _lastSecond = -1;
};
