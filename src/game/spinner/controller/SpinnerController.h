#pragma once

#include "data/kinds/ChestType.h"
#include "data/kinds/TlEventType.h"
#include "economy/kinds/SpinResultType.h"
#include "economy/signals/SpinSignals.h"
#include "engine/async/Async.h"
#include "game/spinner/SpinnerBaseService.h"
#include "game/spinner/controller/SlotMechanic.h"
#include "game/spinner/window/SpinnerWindow.h"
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
class BuildingEventService;
class ToolboxService;
class ConfigService;
class CurrenciesEvents;
class CurrencyTweens;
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
class MechanicFault;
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
class SonderTelemetryService;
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
struct SectionsState;
struct SwipeService;
struct TokenRewardData;
struct SpinnerBetButtonViewData;
struct EventReward;
struct PlayerCurrency;

/// Automatic spinning was switched on or off, or paused under a popup.
struct OnAutoSpinStateUpdateSignal {};

/// The regular slot machine's screen: it pays and deals a spin, turns the reels, pays the prize when they stop, hands
/// attack and raid triples to their flows, and between two spins shows at most one waiting popup before it spins on
/// by itself or rests. The shipped game never chooses the slot machine, so only its token rewards are read at start;
/// the windows of its out-of-spins flow still run its checks when they close, without its screen.
class SpinnerController final : public WiredController<SpinnerWindowViewData>,
                                public IInitializable,
                                public SlotMechanic,
                                public ISlotMachine {
public:
    static constexpr int SPINBUTTON_POINTER_TICKET_CUTOFF = 115;
    /// The energy of a spin that won less than a spin's worth counts no out-of-spins wait.
    static constexpr int OutOfSpinsTotalSpins = 55;

    /// The slot machine's own checks after a spin, beside those it shares with the card dealer.
    static constexpr int PLAYER_EXPERIENCE = 23;
    static constexpr int PLAYER_EXPERIENCE_LEVEL_UP = 24;
    static constexpr int TOOLBOX_CLAIM = 25;
    static constexpr int TEAM_EVENT_CLAIM = 26;

    /// The triple kind of the last spin, once its prize animation has ended.
    SpinResultType LastTripleResultType = SpinResultType::None;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Spinner; }
    void Initialize() override;
    void OnUpdate() override;
    bool CanAutomate(IAutomationStrategy& strategy) override;
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;

    // The spin and its prize.
    /// True when the reels were set turning; a refused spin takes nothing and holds no lock.
    bool Spin();
    void PressedSpin();
    void ReelSpinStateUpdate(const ReelSpinEventData& data);
    void AfterSpinFinished();
    void AddPrize();
    /// The tutorial's end pays the spin that waited for it.
    void AfterTutorialFinished() { AddPrize(); }
    int GetCurrentSpinShieldAmount() const;
    SpinResultType GetTripleResult() const;
    void CheckIfAttackOrRaid();
    void CheckForAdditionalEventAnimation();
    void CheckIfEventCondition();
    void AfterRaidFinished();
    void AfterAttackFinished();
    void SetRaiding(bool raiding);
    void AfterAllIsDone();
    void AfterEventAnimationFinished() { AfterAllIsDone(); }
    bool IsSpinning() const override { return _state.ReelSpinData.ReelState == ReelSpinState::Spinning; }
    bool IsScreenValid() const override { return _state.ReelSpinData.ReelState == ReelSpinState::Idle; }

    // The checks after a spin, automatic spinning and the out-of-spins flow.
    AutospinCondition CheckPopupsAndTryAutoSpin(std::string& lockName, bool ignoreSections) override;
    void SetAfterSpinPopup(int popupId, bool autoSpin, bool autoSpinPaused);
    bool CheckForRaidVictimAnimation() { return SlotMechanic::CheckForRaidVictimAnimation("Spinner-raid-animation"); }
    bool CheckForSecondaryEventAnimations();
    bool CheckForOutOfSpinsPopup(bool& withDelay);
    bool ShouldShowFbPopups(bool& withDelay);
    void AutoSpinEnabled();
    void AutoSpinDisabled();
    void SetAutoSpinState(bool state) override;
    void FireAutoSpinChangedSignal(bool autoSpin);
    void ShouldAutoSpin();
    void SetFreezeSpinState(bool state) override { SlotMechanic::SetFreezeSpinState(state); }
    void AdClicked(const std::string& type);
    void TryShowOutOfSpinsFlow(bool startFlow) override;
    void ResetOutOfSpinFlow(bool resetAutoSpin) override;
    bool IsSpinnerIdleState() const;
    bool EventAnimationInProgress() const override;
    bool OutOfSpinFlow() const { return _outOfSpinFlow; }

    // The screen, the bets and the victim.
    bool IsPointerDisabled() const override;
    bool IsAutoSpinTipEnabled();
    void ShowBetInfoBubble(bool specialCase) override;
    UIViewBase* GetAdView() const override;
    const SpinnerWindowViewData& State() const { return _state; }

    // The event panels.
    void UpdateTieredSpinnerEventPanelData(bool animate);
    void OnTieredProgressAnimationDone();
    void OnRewardDone();
    void PrimaryEventRewardCollected() override;
    void LastEventRewardCollected() override;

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

    int EnergyPrize(const SpinData& spin) const;
    /// Pays what the dealt spin wins in the wallet, in the frame that charges it; what the player sees of it waits.
    void PayDealtPrize();
    /// Shows what an earlier spin paid and still holds back.
    void ShowHeldPrize();
    /// The spins left as the player sees them: the wallet's, but for a prize of lives that the spin has not shown yet.
    int ShownSpins() const;
    bool HasFocus() const override;
    bool AutoPlayOn() const override { return AutoSpin(); }
    VictimViewData& VictimState() override { return _state.VictimData; }
    int VictimPlayerLevel(const UserData& victim) const override;
    SpinnerBetChangeNotificationViewData& BetChangeNotice() override { return *_state.SpinBetChangeNotification; }
    void RunChecks() override {
        std::string dropped;
        CheckPopupsAndTryAutoSpin(dropped, false);
    }
    void DealerReady(bool ready);
    void StopAutoSpin();
    bool TutorialInput(std::string_view input) const;
    /// The tutorial's step that shows automatic spinning is behind the player.
    bool AutoSpinUnlocked() const;
    Async<> EndSuperBetInfo();

    void UpdateSpinBetView();
    void UpdateRefillTimer();

    void TutorialStepCompleted(const AltTutorialStepCompletedManually& signal);
    void AfterAllScreenAnimationFinished(const SpinAnimationSignal& signal);
    void AfterCustomAnimationDone(const CustomAnimationDoneSignal& signal);
    void OnRaidingChanged(const RaidingSignal& signal);
    void OnAttackingChanged(const AttackingChangedSignal& signal);
    void OnAppPausing(const ApplicationPausingSignal& signal);

    void UpdateEventPanels();
    void OnEventChanged(const EventChangedSignal& signal);
    /// The tiered bar is drawn again when another event has come to show progress.
    void TryUpdateTieredSpinnerEventPanelData();
    /// The tip stays off until the game starts again.
    void AutoSpinTipClicked() { _autoSpinTipDisabledForSession = true; }

    Inject<SlotSpinResultDealer> _dealer;
    Inject<PlayerCurrencyService> _playerCurrency;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<ConfigService> _config;
    Inject<SpinnerBaseService> _spinnerBase;
    Inject<MainMechanicService> _mainMechanic;
    Inject<MechanicFault> _fault;
    Inject<SwipeService> _swipe;
    Inject<AudioController> _audio;
    Inject<CurrentScreenType> _currentScreen;
    Inject<AsyncProcessor> _async;
    Inject<PopupOrchestrator> _popups;
    Inject<VibrationController> _vibration;
    Inject<GameSettingsSettings> _gameSettings;
    Inject<SpinSettings> _spinSettings;
    Inject<AttackService> _attacks;
    Inject<TournamentService> _tournaments;
    Inject<RealtimeTournamentService> _realtimeTournaments;
    Inject<PiggyBankService> _piggyBank;
    Inject<IChests> _chests;
    Inject<ITreeOfLife> _treeOfLife;
    Inject<IVillage> _village;
    Inject<TeamTournamentService> _teamTournaments;
    Inject<PlayerExperienceService> _experience;
    Inject<InvitesAcceptedBonusController> _invitesAccepted;
    Inject<SocialInfoController> _socialInfo;
    Inject<TrophyService> _trophies;
    Inject<AdService> _ads;
    Inject<AdController> _adController;
    Inject<MegaRewardController> _megaReward;
    Inject<InviteFriendsService> _inviteFriends;
    Inject<SurpriseBalloonController> _surpriseBalloon;
    Inject<TeamsHypeController> _teamsHype;
    Inject<BoardGameEventService> _boardGame;
    Inject<BuildingEventService> _buildingEvent;
    Inject<ToolboxService> _toolboxes;
    Inject<AltTutorial> _tutorial;
    Inject<FrenzyService> _frenzy;
    Inject<SonderTelemetryService> _attribution;
    Inject<SectionsState> _sectionsState;

    SpinnerWindowViewData _state;
    bool _wasLastSpinFestivalAndCoins = false;
    /// The spin's triple is paid, or its attack or raid started, only when its own animation ends.
    bool _prizeAwaitsAnimation = false;
    /// What the spin that turns, or that last turned, paid as it was charged. Its lives and shield minutes are held
    /// back from the header, and its lives from the spins left, until its animation has shown them.
    SpinnerCoinsEarned _dealtCoins;
    int _dealtEnergy = 0;
    int _dealtShields = 0;
    std::optional<ChestType> _dealtChest;
    bool _energyHeld = false;
    bool _shieldsHeld = false;

    bool _checkingPopups = false;
    bool _outOfSpinFlow = false;
    std::vector<UiBlueprintType> _outOfSpinFlowPopups;
    std::map<int, std::shared_ptr<TokenRewardData>> _tokenRewards;

    bool _showingSuperBetInfo = false;
    float _autoSpinTipTimer = 0;
    bool _autoSpinTipWasOn = false;
    bool _autoSpinTipDisabledForSession = false;
    TlEventType _currentTieredEvent = TlEventType::None;
    /// The tiered bar waits to be filled for the first time since the window opened.
    bool _tieredBarPending = false;
    Async<> _superBetInfo;
};
