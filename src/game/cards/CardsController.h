#pragma once

#include "economy/kinds/SpinResultType.h"
#include "game/cards/CardGenerationService.h"
#include "game/cards/CardsWindow.h"
#include "game/spinner/controller/SlotMechanic.h"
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
class MechanicFault;
class PiggyBankService;
struct PlayerCurrency;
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
class VillageController;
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
class CardsController final : public WiredController<CardsWindowViewData>, public IInitializable, public SlotMechanic {
public:
    /// How long an event badge's animation may hold the lock.
    static constexpr float BadgeMutexSeconds = 3;
    /// The dealer's own check after a deal, beside those it shares with the slot machine.
    static constexpr int TOOLBOX_CLAIM = 23;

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
    SpinResultType LastTripleResult() const override { return _lastTripleResult; }
    UIViewBase* GetAdView() const override;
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
    void AdClicked(const std::string& type);
    void GoToPuzzle();
    void OnRewardDone();
    void ShowBetInfoBubble(bool specialCase) override;

    // The checks after a deal.
    AutospinCondition CheckForEventAndTournamentProgress();
    AutospinCondition CheckPopups();
    bool CheckForSecondaryEventAnimations();
    /// A reached bonus reward of the classic tournament opens its window; no check of the dealer asks for it.
    bool CheckForBonusTournamentRewards();

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;

    bool HasFocus() const override;
    VictimViewData& VictimState() override { return _state.VictimData; }
    SpinnerBetChangeNotificationViewData& BetChangeNotice() override { return *_state.CardsBetChangeNotification; }
    void RunChecks() override { CheckPopupsAndTryAutoSpin(false); }
    void BetChanged() override;
    /// True when the cards were turned up; a refused deal takes nothing and holds no lock.
    bool Spin(int cardIndex);
    void FillCard(CardItemViewData& card, const CardGenerationService::Reward& reward, std::optional<TlEventType> event,
                  float speed, bool selected) const;
    void AddPrize();
    void CheckIfAttackOrRaid();
    void CheckForAdditionalEventAnimation();
    void AfterAllIsDone();
    void DealerReady(bool ready);
    int EnergyPrize(int bet, const SpinData& spin) const;

    void UpdateSpinBetView();
    void UpdateRefillTimer();
    void WatchForNewBets();
    bool CheckForOutOfSpinsPopup(bool& withDelay);
    bool ShouldShowFbPopups(bool& withDelay);
    bool Busy() const;

    // Events.
    void UpdateEventPanel();
    void SetEventRewardState(TlEventType type, const struct EventReward& reward);
    void SetEventRewardState(const std::vector<PlayerCurrency>& rewards);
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

    Inject<AdController> _adController;
    Inject<SlotSpinResultDealer> _dealer;
    Inject<MechanicFault> _fault;
    Inject<Tutorial> _tutorial;
    Inject<GameSettingsSettings> _gameSettings;
    Inject<AdService> _ads;
    Inject<AchievementService> _achievements;
    Inject<AudioController> _audio;
    Inject<AttackService> _attacks;
    Inject<RaidService> _raids;
    Inject<TournamentService> _tournaments;
    Inject<IChests> _chests;
    Inject<ToolboxService> _toolboxes;
    Inject<SonderTelemetryService> _attribution;
    Inject<PlayerCurrencyService> _playerCurrency;
    Inject<SwipeService> _swipe;
    Inject<FrenzyService> _frenzy;
    Inject<VibrationController> _vibration;
    Inject<ConfigService> _config;
    Inject<InvitesAcceptedBonusController> _invitesAccepted;
    Inject<SocialInfoController> _socialInfo;
    Inject<PiggyBankService> _piggyBank;
    Inject<SpinnerBaseService> _spinnerBase;
    Inject<ReelContentService> _reelContent;
    Inject<MainMechanicService> _mainMechanic;
    Inject<CardGenerationService> _cards;
    Inject<CardsSettings> _cardsSettings;
    Inject<TeamTournamentService> _teamTournaments;
    Inject<RealtimeTournamentService> _realtimeTournaments;
    Inject<IVillage> _village;
    Inject<VillageController> _villageScreen;
    Inject<ITreeOfLife> _treeOfLife;
    Inject<TrophyService> _trophies;
    Inject<SectionsState> _sectionsState;
    Inject<CurrentScreenType> _currentScreen;
    Inject<AssetBundlePreloadService> _assetLevels;
    Inject<SpinSettings> _spinSettings;
    Inject<Random> _random;

    CardsWindowViewData _state;
    SpinResultType _lastTripleResult = SpinResultType::None;
    int64_t _lastEnergyAmount = 0;
    bool _firstDealReady = false;
    CardGenerationService::Reward _currentReward;
    Async<> _attack;
};
