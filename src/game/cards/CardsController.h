#pragma once

#include "economy/kinds/SpinResultType.h"
#include "game/cards/CardGenerationService.h"
#include "game/cards/CardsWindow.h"
#include "shell/mechanic/IMainMechanic.h"
#include "ui/windows/WiredController.h"

#include <any>
#include <optional>
#include <string_view>
#include <vector>

class AchievementService;
class ToolboxService;
class AdController;
class AdService;
class AlertService;
class AttackService;
class AudioController;
struct CardsSettings;
class ConfigService;
class CurrenciesEvents;
class EventQueue;
class EventService;
class FrenzyService;
struct GameSettingsSettings;
class IChests;
class IVillage;
class ITreeOfLife;
class InfoMsngrService;
class InteractionMutex;
class InvitesAcceptedBonusController;
class Library;
class MainMechanicService;
class PiggyBankService;
class PlayerCurrencyService;
class Random;
class RaidService;
class RealtimeTournamentService;
class ReelContentService;
class SettingsService;
class SlotSpinResultDealer;
class SocialInfoController;
class SonderTelemetryService;
class SpecialOfferService;
class SpinBetService;
class SpinnerBaseService;
class TeamTournamentService;
class TournamentService;
class TrophyService;
class Tutorial;
class UiOrchestrator;
class VibrationController;
class VictimProvider;
class VipExperienceService;
class AvatarBadgeService;
class AssetBundlePreloadService;
struct SpinSettings;
class TokenRewardController;
struct AttackingChangedSignal;
struct ConfigLoadedSignal;
struct CurrentScreenType;
struct CustomAnimationDoneSignal;
struct EventChangedSignal;
struct EventDataConfigLoadedSignal;
struct OnSectionScrollDoneSignal;
struct PressedButtonSignal;
struct RaidingSignal;
struct SectionsState;
struct ShowNewBetsAvailableInfoSignal;
struct SpinAnimationAttackSplashDone;
struct SpinAnimationSignal;
struct SwipeService;

/// The card dealer: a main mechanic that shows each dealt spin as three face-down cards. The tapped card shows the
/// prize, the two others decoys; the deal costs energy times the bet, and the prize is paid as on the slot machine.
/// The shipped game never chooses it, so `Initialize` does nothing and nothing opens the window.
class CardsController final : public WiredController<CardsWindowViewData>, public IInitializable, public IMainMechanic {
public:
    static constexpr float BONUS_TIME_POPUP_TIME = 5.0f;
    static constexpr double BONUS_TIME_POPUP_COOLDOWN_HOURS = 6.0;
    static constexpr float OUT_OF_SPINS_DELAY = 1.0f;
    static constexpr const char* EventButtonPressed = CardsWindow::EventButtonPressed;
    static constexpr const char* EventPuzzlePressed = CardsWindow::EventPuzzlePressed;
    static constexpr int ENERGY_VALUE = 10;
    /// How long a deal may hold the interaction lock before the lock frees itself.
    static constexpr float MutexSeconds = 30;
    /// How long an event badge's animation may hold it.
    static constexpr float BadgeMutexSeconds = 3;

    /// The kinds of popups that the checks after a deal open, as they are remembered until the next deal.
    enum AFTER_SPIN_POPUPS {
        TOKEN_REWARD_POPUP = 1,
        DELIVERY_REWARD_POPUP = 2,
        TOURNAMENT_FLOW = 3,
        SECONDARY_EVENT_ANIMATIONS = 4,
        ADDITIONAL_POPUPS = 5,
        OUT_OF_SPINS_POPUP = 6,
        CHEST_CLAIM = 7,
        BET_UNLOCKED = 9,
        BOT_FRIEND = 10,
        PIGGY_BANK = 11,
        RAID_VICTIM_ANIMATION = 14,
        INVITES_ACCEPTED = 15,
        POPUP_DURING_AUTOSPIN = 16,
        EVENTS = 17,
        TEAMS_SOCIAL = 18,
        VIP_LEVEL_UP = 19,
        VIP_EXPERIENCE = 20,
        REALTIME_TOURNAMENT_FLOW = 21,
        TEAM_TOURNAMENT = 22,
        TOOLBOX_CLAIM = 23,
    };

    /// A popup that a side badge asked for while auto-deal held the lock.
    struct PopupBadgeOpenData {
        UiBlueprintType Type{};
        std::any Parameters;
    };

    CardsController();

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Cards; }
    void OnUpdate() override;
    bool CanAutomate(IAutomationStrategy& strategy) override;
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;
    void Initialize() override;

    // What the main mechanic forwards while the dealer is chosen.
    MechanicType Mechanic() const override { return MechanicType::Cards; }
    AutospinCondition CheckPopupsAndTryAutoSpin(std::string& additionalData) override;
    AutospinCondition CheckPopupsAndTryAutoSpin(bool onlyInSpinner);
    bool AutoSpin() const override;
    void SetAutoSpinState(bool state) override;
    bool IsIdleState() const override { return IsDealerIdleState(); }
    bool IsDealerIdleState() const { return _state.CardDealer.Status == CardDealerStatus::Idle && !_shouldBlockMutex; }
    bool IsSpinning() const override { return _state.CardDealer.Status != CardDealerStatus::Idle; }
    void SetFreezeSpinState(bool state) override { _freezeSpinAmount = state; }
    SpinResultType LastTripleResult() const override { return _lastTripleResult; }
    AdButtonView* GetAdView() const override;
    BadgeOpenType TryAddPopupFromBadge(UiBlueprintType type, const std::any& parameters) override;
    void ClearBadgePopup() override { _popupBadgeOpenData.reset(); }
    bool IsAddOnInfoOn() const override { return _timeLeftForBonusPopup > 0; }
    bool EventAnimationInProgress() const override;
    void PrimaryEventRewardCollected() override;
    void LastEventRewardCollected() override;

    /// The coins of a spin at the current bet.
    SpinnerCoinsEarned CoinsEarned(const SpinData& spin) const;
    int GetCurrentSpinShieldAmount() const;
    /// The first triple of the dealer's current spin, in the order of the results' list.
    SpinResultType GetTripleResult() const;
    const CardsWindowViewData& State() const { return _state; }
    void AfterTutorialFinished() { AddPrize(); }
    void AfterEventAnimationFinished() { AfterAllIsDone(); }
    void SetRaiding(bool raiding);

    // Window events, which tests also call.
    void PressedSpin(const CardItemViewData& card);
    void CardStateUpdate(CardDealerStatus status);
    void CardItemStateUpdate(bool selected);
    void AutoDealClicked();
    void SpinBetUpdate(const CardsBetButtonViewData& button);
    void AdClicked(const std::string& type);
    void GoToPuzzle();
    void OnVictimPressed(const CardsVictimViewData& data);
    void OnVictimChanged();
    void OnRewardDone();
    void OnAddOnInfoPressed();
    void OnOpenAddOnInfoPressed();
    void ShowBetInfoBubble(bool specialCase);

    // The checks after a deal.
    AutospinCondition CheckForEventAndTournamentProgress();
    AutospinCondition CheckPopups();
    void SetAfterSpinPopup(int popupId, bool autoSpin, bool autoSpinPaused);
    bool CheckForSecondaryEventAnimations();
    bool CheckForTokenReward();
    bool CheckForRaidVictimAnimation();
    bool CheckForAdditionalPopups();
    bool TryOpenPopupFromBadge();

    // The victim panel.
    void UpdateVictim(bool animate);
    void TryUpdateVictim() { UpdateVictim(false); }
    bool IsNewRaidVictim();
    void VictimChangeFreezeState(bool state);

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;

    bool Focused() const;
    int Bet() const;
    void Spin(int cardIndex);
    void FillCard(CardItemViewData& card, const CardGenerationService::Reward& reward, std::optional<TlEventType> event,
                  float speed, bool selected) const;
    void AddPrize();
    void CheckIfAttackOrRaid();
    void CheckForAdditionalEventAnimation();
    void AfterAllIsDone();
    void DealerReady(bool ready);
    int EnergyPrize(int bet, const SpinData& spin) const;

    void ReadEnergySettings();
    void UpdateSpinBetView();
    void UpdateRefillTimer();
    void WatchForNewBets();
    bool CheckForOutOfSpinsPopup(bool& withDelay);
    bool ShouldShowFbPopups(bool& withDelay);
    void HandleAutospinAlert(const CardsBetButtonViewData& button, int index);
    Async<> OpenOutOfSpinsLater(bool offer);
    void OpenOutOfSpins(bool offer);
    bool Busy() const;
    void Telemetry(std::string_view key, std::string_view value = {});

    // Events and the victim.
    void UpdateAddOnInfoTimer();
    void UpdateEventPanel();
    void SetEventRewardState(TlEventType type, const struct EventReward& reward);
    void CheckIfEventCondition();
    void ReinitializeEventProgress(const EventDataConfigLoadedSignal& signal);
    void OnEventChanged(const EventChangedSignal& signal);

    // Signals.
    void PressedButton(const PressedButtonSignal& signal);
    void AfterAllScreenAnimationFinished(const SpinAnimationSignal& signal);
    void AfterCustomAnimationDone(const CustomAnimationDoneSignal& signal);
    void AfterAttackSplashDone(const SpinAnimationAttackSplashDone& signal);
    void OnSectionScrollDone(const OnSectionScrollDoneSignal& signal);
    void OnConfigLoadedSignal(const ConfigLoadedSignal& signal);
    void OnNewBetsAvailable(const ShowNewBetsAvailableInfoSignal& signal);
    void OnAttackingChanged(const AttackingChangedSignal& signal);
    void OnRaidingChanged(const RaidingSignal& signal);

    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _data;
    Inject<AdController> _adController;
    Inject<SlotSpinResultDealer> _dealer;
    Inject<InteractionMutex> _mutex;
    Inject<EventQueue> _eventQueue;
    Inject<SignalBus> _signals;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<Tutorial> _tutorial;
    Inject<EventService> _events;
    Inject<GameSettingsSettings> _gameSettings;
    Inject<InfoMsngrService> _infoMessenger;
    Inject<AdService> _ads;
    Inject<AchievementService> _achievements;
    Inject<AudioController> _audio;
    Inject<AlertService> _alerts;
    Inject<AttackService> _attacks;
    Inject<TournamentService> _tournaments;
    Inject<IChests> _chests;
    Inject<ToolboxService> _toolboxes;
    Inject<SonderTelemetryService> _attribution;
    Inject<PlayerCurrencyService> _playerCurrency;
    Inject<SwipeService> _swipe;
    Inject<FrenzyService> _frenzy;
    Inject<VibrationController> _vibration;
    Inject<VictimProvider> _victims;
    Inject<ConfigService> _config;
    Inject<SettingsService> _settingsService;
    Inject<SpinBetService> _bets;
    Inject<InvitesAcceptedBonusController> _invitesAccepted;
    Inject<SocialInfoController> _socialInfo;
    Inject<PiggyBankService> _piggyBank;
    Inject<SpecialOfferService> _specialOffers;
    Inject<SpinnerBaseService> _spinnerBase;
    Inject<ReelContentService> _reelContent;
    Inject<MainMechanicService> _mainMechanic;
    Inject<CardGenerationService> _cards;
    Inject<CardsSettings> _cardsSettings;
    Inject<TeamTournamentService> _teamTournaments;
    Inject<RealtimeTournamentService> _realtimeTournaments;
    Inject<VipExperienceService> _vip;
    Inject<IVillage> _village;
    Inject<ITreeOfLife> _treeOfLife;
    Inject<AvatarBadgeService> _avatarBadges;
    Inject<TrophyService> _trophies;
    Inject<RaidService> _raids;
    Inject<SectionsState> _sectionsState;
    Inject<CurrentScreenType> _currentScreen;
    Inject<AssetBundlePreloadService> _assetLevels;
    Inject<SpinSettings> _spinSettings;
    Inject<TokenRewardController> _tokenReward;
    Inject<Random> _random;

    CardsWindowViewData _state;
    SpinResultType _lastTripleResult = SpinResultType::None;
    std::string _lastOpponentId;
    float _timeLeftForBonusPopup = 0;
    bool _victimChangeFreezed = false;
    bool _loginPhaseDone = false;
    bool _needOutOfSpinCheck = false;
    bool _shouldCheckForVictim = false;
    bool _checkForOutOfSpinsDelay = false;
    int _coinAmount = 0;
    bool _autoSpin = false;
    bool _spinsPaused = false;
    std::vector<int> _popupsChecked;
    bool _attackEventStarted = false;
    bool _freezeSpinAmount = false;
    int _spinsToGain = 0;
    int _maxSpins = 0;
    int _spinsRefillInterval = 0;
    int64_t _lastEnergyAmount = 0;
    bool _firstDealReady = false;
    CardGenerationService::Reward _currentReward;
    bool _shouldBlockMutex = false;
    std::optional<PopupBadgeOpenData> _popupBadgeOpenData;
    Async<> _outOfSpins;
    Async<> _attack;
};
