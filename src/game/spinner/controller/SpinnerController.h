#pragma once

#include "data/kinds/TlEventType.h"
#include "economy/kinds/SpinResultType.h"
#include "economy/signals/SpinSignals.h"
#include "engine/async/Async.h"
#include "game/spinner/SpinnerBaseService.h"
#include "game/spinner/window/SpinnerWindow.h"
#include "shell/mechanic/IMainMechanic.h"
#include "shell/mechanic/ISlotMachine.h"
#include "ui/windows/UiBlueprintType.h"
#include "ui/windows/WiredController.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AdController;
class AdService;
class AlertService;
class AltTutorial;
class AsyncProcessor;
class AttackService;
class AudioController;
class AvatarBadgeService;
class BoardGameEventService;
class ConfigService;
class CurrenciesEvents;
class EventQueue;
class EventService;
class FrenzyService;
class IChests;
class ITreeOfLife;
class IVillage;
class InfoMsngrService;
class InteractionMutex;
class InviteFriendsService;
class InvitesAcceptedBonusController;
class Library;
class MainMechanicService;
class MegaRewardController;
class PiggyBankService;
class PlayerCurrencyService;
class PlayerExperienceService;
class PopupOrchestrator;
class RaidService;
class RealtimeTournamentService;
class SettingsService;
class SlotSpinResultDealer;
class SocialInfoController;
class SpecialOfferService;
class SpinBetService;
class SurpriseBalloonController;
class TeamTournamentService;
class TeamsHypeController;
class TokenRewardController;
class TournamentService;
class TrophyService;
class UiOrchestrator;
class VibrationController;
class VictimProvider;
class VipExperienceService;
struct AltTutorialStepCompletedManually;
struct ApplicationPausingSignal;
struct AttackingChangedSignal;
struct CurrentScreenType;
struct CustomAnimationDoneSignal;
struct EventChangedSignal;
struct GameSettingsSettings;
struct RaidingSignal;
struct ShowNewBetsAvailableInfoSignal;
struct SpinAnimationSignal;
struct SpinSettings;
struct SwipeService;
struct TokenRewardData;
struct SpinnerBetButtonViewData;
struct EventReward;
struct PlayerCurrency;

/// Automatic spinning was switched on or off, or paused under a popup.
struct OnAutoSpinStateUpdateSignal {};

/// The regular slot machine's screen: it pays and deals a spin, turns the reels, pays the prize when they stop, hands
/// attack and raid triples to their flows, and between two spins shows at most one waiting popup before it spins on
/// by itself or rests. The shipped game never chooses the slot machine, so only its token rewards are read at start.
class SpinnerController final : public WiredController<SpinnerWindowViewData>,
                                public IInitializable,
                                public IMainMechanic,
                                public ISlotMachine {
public:
    static constexpr int ENERGY_VALUE = 10;
    static constexpr int SPINBUTTON_POINTER_TICKET_CUTOFF = 115;
    static constexpr float OUT_OF_SPINS_DELAY = 1.0f;
    static constexpr float BONUS_TIME_POPUP_TIME = 5.0f;
    static constexpr double BONUS_TIME_POPUP_COOLDOWN_HOURS = 6.0;
    static constexpr float MutexSeconds = 30;
    static constexpr const char* EventButtonPressed = "GO TO SHOP";
    static constexpr const char* EventPuzzlePressed = "GO TO PUZZLE";
    /// The energy of a spin that won less than a spin's worth counts no out-of-spins wait.
    static constexpr int OutOfSpinsTotalSpins = 55;

    /// The steps of the checks after a spin, each shown at most once a spin.
    enum AfterSpinPopup {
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
        PLAYER_EXPERIENCE = 23,
        PLAYER_EXPERIENCE_LEVEL_UP = 24,
        TOOLBOX_CLAIM = 25,
        TEAM_EVENT_CLAIM = 26,
    };

    struct PopupBadgeOpenData {
        UiBlueprintType Type = UiBlueprintType::None;
        std::any Parameters;
    };

    /// The triple kind of the last spin, once its prize animation has ended.
    SpinResultType LastTripleResultType = SpinResultType::None;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Spinner; }
    void Initialize() override;
    void OnUpdate() override;
    bool CanAutomate(IAutomationStrategy& strategy) override;
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;

    // The spin and its prize.
    void Spin();
    void PressedSpin();
    void ReelSpinStateUpdate(const ReelSpinEventData& data);
    void AfterSpinFinished();
    void AddPrize();
    int GetCurrentSpinShieldAmount() const;
    SpinResultType GetTripleResult() const;
    void CheckIfAttackOrRaid();
    void CheckForAdditionalEventAnimation();
    void CheckIfEventCondition();
    void AfterRaidFinished();
    void AfterAttackFinished();
    void SetRaiding(bool raiding);
    void AfterAllIsDone();
    bool IsSpinning() const override { return _state.ReelSpinData.ReelState == ReelSpinState::Spinning; }
    bool IsScreenValid() const override { return _state.ReelSpinData.ReelState == ReelSpinState::Idle; }

    // The checks after a spin, automatic spinning and the out-of-spins flow.
    AutospinCondition CheckPopupsAndTryAutoSpin(std::string& lockName, bool ignoreSections) override;
    void SetAfterSpinPopup(int popupId, bool autoSpin, bool autoSpinPaused);
    bool CheckForTokenReward();
    bool CheckForRaidVictimAnimation();
    bool CheckForSecondaryEventAnimations();
    bool CheckForAdditionalPopups();
    bool CheckForOutOfSpinsPopup(bool& withDelay);
    bool ShouldShowFbPopups(bool& withDelay);
    void AutoSpinEnabled();
    void AutoSpinDisabled();
    void SetAutoSpinState(bool state) override;
    void FireAutoSpinChangedSignal(bool autoSpin);
    void ShouldAutoSpin();
    void SetFreezeSpinState(bool state) override { _freezeSpinAmount = state; }
    void AdClicked(const std::string& type);
    void TryShowOutOfSpinsFlow(bool startFlow) override;
    void ResetOutOfSpinFlow(bool resetAutoSpin) override;
    BadgeOpenType TryAddPopupFromBadge(UiBlueprintType type, const std::any& parameters) override;
    bool TryOpenPopupFromBadge();
    void ClearBadgePopup() override { _popupBadgeOpenData.reset(); }
    bool IsSpinnerIdleState() const;
    bool EventAnimationInProgress() const override;
    const std::vector<int>& PopupsChecked() const { return _popupsChecked; }
    bool OutOfSpinFlow() const { return _outOfSpinFlow; }

    // The screen, the bets and the victim.
    bool IsPointerDisabled() const override;
    bool IsAutoSpinTipEnabled();
    void SpinBetUpdate(const SpinnerBetButtonViewData& button);
    void ShowBetInfoBubble(bool specialCase);
    void UpdateVictim(bool animate);
    bool IsNewRaidVictim();
    void VictimChangeFreezeState(bool state);
    void OnVictimChanged();
    AdButtonView* GetAdView() const override;
    const SpinnerWindowViewData& State() const { return _state; }
    /// The refill timer's text for that much time to the next refill.
    std::string RefillText(TimeSpan left) const;

    // The event panels.
    void UpdateTieredSpinnerEventPanelData(bool animate);
    void OnTieredProgressAnimationDone();
    void OnRewardDone();
    void PrimaryEventRewardCollected() override;
    void LastEventRewardCollected() override;
    bool IsAddOnInfoOn() const override { return _timeLeftForBonusPopup > 0; }

    // What the main mechanic forwards.
    MechanicType Mechanic() const override { return MechanicType::Spinner; }
    AutospinCondition CheckPopupsAndTryAutoSpin(std::string& additionalData) override {
        return CheckPopupsAndTryAutoSpin(additionalData, false);
    }
    bool AutoSpin() const override;
    bool IsIdleState() const override { return IsSpinnerIdleState(); }
    SpinResultType LastTripleResult() const override { return LastTripleResultType; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;

    int Bet() const;
    int EnergyPrize(const SpinData& spin) const;
    bool HasFocus() const;
    void DealerReady(bool ready);
    void Telemetry(std::string_view key, std::string_view value = {});
    void StopAutoSpin();
    bool TutorialInput(std::string_view input) const;
    /// The tutorial's step that shows automatic spinning is behind the player.
    bool AutoSpinUnlocked() const;
    Async<> OpenOutOfSpinsLater(bool offer, bool fromOutOfSpins);
    Async<> EndSuperBetInfo();

    void ReadEnergySettings();
    void UpdateSpinBetView();
    void UpdateRefillTimer();
    void HandleAutospinAlert(const SpinnerBetButtonViewData& button, int index);

    void TutorialStepCompleted(const AltTutorialStepCompletedManually& signal);
    void AfterAllScreenAnimationFinished(const SpinAnimationSignal& signal);
    void AfterCustomAnimationDone(const CustomAnimationDoneSignal& signal);
    void OnRaidingChanged(const RaidingSignal& signal);
    void OnAttackingChanged(const AttackingChangedSignal& signal);
    void OnAppPausing(const ApplicationPausingSignal& signal);

    void UpdateEventPanels();
    void OnEventChanged(const EventChangedSignal& signal);
    void OnAddOnInfoPressed();
    void OnOpenAddOnInfoPressed();

    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _data;
    Inject<SlotSpinResultDealer> _dealer;
    Inject<InteractionMutex> _mutex;
    Inject<EventQueue> _eventQueue;
    Inject<SignalBus> _signals;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<PlayerCurrencyService> _playerCurrency;
    Inject<ConfigService> _config;
    Inject<SpinnerBaseService> _spinnerBase;
    Inject<SpinBetService> _bets;
    Inject<MainMechanicService> _mainMechanic;
    Inject<EventService> _events;
    Inject<SettingsService> _settingsService;
    Inject<AlertService> _alerts;
    Inject<SwipeService> _swipe;
    Inject<AudioController> _audio;
    Inject<CurrentScreenType> _currentScreen;
    Inject<AsyncProcessor> _async;
    Inject<PopupOrchestrator> _popups;
    Inject<VibrationController> _vibration;
    Inject<GameSettingsSettings> _gameSettings;
    Inject<SpinSettings> _spinSettings;
    Inject<AttackService> _attacks;
    Inject<RaidService> _raids;
    Inject<VictimProvider> _victims;
    Inject<TournamentService> _tournaments;
    Inject<RealtimeTournamentService> _realtimeTournaments;
    Inject<PiggyBankService> _piggyBank;
    Inject<IChests> _chests;
    Inject<ITreeOfLife> _treeOfLife;
    Inject<IVillage> _village;
    Inject<VipExperienceService> _vip;
    Inject<TeamTournamentService> _teamTournaments;
    Inject<PlayerExperienceService> _experience;
    Inject<InvitesAcceptedBonusController> _invitesAccepted;
    Inject<SocialInfoController> _socialInfo;
    Inject<InfoMsngrService> _infoMessenger;
    Inject<TrophyService> _trophies;
    Inject<AdService> _ads;
    Inject<AdController> _adController;
    Inject<SpecialOfferService> _specialOffers;
    Inject<MegaRewardController> _megaReward;
    Inject<InviteFriendsService> _inviteFriends;
    Inject<SurpriseBalloonController> _surpriseBalloon;
    Inject<TeamsHypeController> _teamsHype;
    Inject<BoardGameEventService> _boardGame;
    Inject<AvatarBadgeService> _avatarBadges;
    Inject<AltTutorial> _tutorial;
    Inject<FrenzyService> _frenzy;
    Inject<TokenRewardController> _tokenReward;

    SpinnerWindowViewData _state;
    int _coinAmount = 0;
    bool _autoSpin = false;
    bool _spinsPaused = false;
    bool _shouldBlockMutex = false;
    bool _attackEventStarted = false;
    bool _victimChangeFreezed = false;
    bool _shouldCheckForVictim = false;
    bool _needOutOfSpinCheck = false;
    bool _checkForOutOfSpinsDelay = false;
    bool _wasLastSpinFestivalAndCoins = false;
    std::vector<int> _popupsChecked;
    int _maxSpins = 0;
    int _spinsRefillInterval = 0;
    int _spinsToGain = 0;

    bool _checkingPopups = false;
    bool _freezeSpinAmount = false;
    bool _loginPhaseDone = false;
    bool _outOfSpinFlow = false;
    std::vector<UiBlueprintType> _outOfSpinFlowPopups;
    std::optional<PopupBadgeOpenData> _popupBadgeOpenData;
    std::map<int, std::shared_ptr<TokenRewardData>> _tokenRewards;

    bool _showingSuperBetInfo = false;
    float _autoSpinTipTimer = 0;
    bool _autoSpinTipWasOn = false;
    bool _autoSpinTipDisabledForSession = false;
    std::optional<std::string> _lastOpponentId;
    float _timeLeftForBonusPopup = 0;
    TlEventType _currentTieredEvent = TlEventType::None;
    Async<> _outOfSpins;
    Async<> _superBetInfo;
};
