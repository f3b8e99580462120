#pragma once

#include "economy/kinds/SpinResultType.h"
#include "game/cards/CardGenerationService.h"
#include "game/cards/CardsWindow.h"
#include "shell/mechanic/IMainMechanic.h"
#include "ui/windows/WiredController.h"

#include <string_view>

class AlertService;
class AudioController;
struct CardsSettings;
class ConfigService;
class CurrenciesEvents;
class EventQueue;
class EventService;
class InteractionMutex;
class Library;
class MainMechanicService;
class PlayerCurrencyService;
class Random;
class ReelContentService;
class SettingsService;
class SlotSpinResultDealer;
class SpinBetService;
class SpinnerBaseService;
class UiOrchestrator;
struct ConfigLoadedSignal;
struct CurrentScreenType;
struct OnSectionScrollDoneSignal;
struct SpinAnimationSignal;
struct SwipeService;

/// The card dealer: a main mechanic that shows each dealt spin as three face-down cards. The tapped card shows the
/// prize, the two others decoys; the deal costs energy times the bet, and the prize is paid as on the slot machine.
/// The shipped game never chooses it, so `Initialize` does nothing and nothing opens the window.
class CardsController final : public WiredController<CardsWindowViewData>, public IInitializable, public IMainMechanic {
public:
    static constexpr float OUT_OF_SPINS_DELAY = 1.0f;
    static constexpr int ENERGY_VALUE = 10;
    /// How long a deal may hold the interaction lock before the lock frees itself.
    static constexpr float MutexSeconds = 30;

    CardsController();

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Cards; }
    void OnUpdate() override;
    bool CanAutomate(IAutomationStrategy& strategy) override;
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;
    void Initialize() override;

    // What the main mechanic forwards while the dealer is chosen.
    MechanicType Mechanic() const override { return MechanicType::Cards; }
    AutospinCondition CheckPopupsAndTryAutoSpin(std::string& additionalData) override;
    bool AutoSpin() const override;
    void SetAutoSpinState(bool state) override;
    bool IsIdleState() const override {
        return _state.CardDealer.Status == CardDealerStatus::Idle && !_shouldBlockMutex;
    }
    bool IsSpinning() const override { return _state.CardDealer.Status != CardDealerStatus::Idle; }
    void SetFreezeSpinState(bool state) override { _freezeSpinAmount = state; }
    SpinResultType LastTripleResult() const override { return _lastTripleResult; }

    /// The coins of a spin at the current bet.
    SpinnerCoinsEarned CoinsEarned(const SpinData& spin) const;
    int GetCurrentSpinShieldAmount() const;
    /// The first triple of the dealer's current spin, in the order of the results' list.
    SpinResultType GetTripleResult() const;
    const CardsWindowViewData& State() const { return _state; }

    // Window events, which tests also call.
    void PressedSpin(const CardItemViewData& card);
    void CardStateUpdate(CardDealerStatus status);
    void CardItemStateUpdate(bool selected);
    void AutoDealClicked();
    void SpinBetUpdate(const CardsBetButtonViewData& button);

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;

    void Spin(int cardIndex);
    void FillCard(CardItemViewData& card, const CardGenerationService::Reward& reward, std::optional<TlEventType> event,
                  float speed, bool selected) const;
    void AddPrize();
    void CheckIfAttackOrRaid();
    void AfterAllIsDone();
    void DealerReady(bool ready);
    int EnergyPrize(int bet, const SpinData& spin) const;

    void ReadEnergySettings();
    void UpdateSpinBetView();
    void UpdateRefillTimer();
    bool CheckForOutOfSpinsPopup(bool& withDelay);
    bool ShouldShowFbPopups(bool& withDelay);
    Async<> OpenOutOfSpinsLater();
    bool Busy() const;
    void Telemetry(std::string_view key, std::string_view value = {});

    void AfterAllScreenAnimationFinished(const SpinAnimationSignal& signal);
    void OnSectionScrollDone(const OnSectionScrollDoneSignal& signal);
    void OnConfigLoadedSignal(const ConfigLoadedSignal& signal);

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
    Inject<ReelContentService> _reelContent;
    Inject<MainMechanicService> _mainMechanic;
    Inject<CardGenerationService> _cards;
    Inject<CardsSettings> _cardsSettings;
    Inject<EventService> _events;
    Inject<SettingsService> _settingsService;
    Inject<AlertService> _alerts;
    Inject<SwipeService> _swipe;
    Inject<AudioController> _audio;
    Inject<CurrentScreenType> _currentScreen;
    Inject<Random> _random;

    CardsWindowViewData _state;
    SpinResultType _lastTripleResult = SpinResultType::None;
    bool _loginPhaseDone = false;
    bool _needOutOfSpinCheck = false;
    bool _checkForOutOfSpinsDelay = false;
    int _coinAmount = 0;
    bool _autoSpin = false;
    bool _spinsPaused = false;
    bool _freezeSpinAmount = false;
    int _spinsToGain = 0;
    int _maxSpins = 0;
    int _spinsRefillInterval = 0;
    bool _firstDealReady = false;
    CardGenerationService::Reward _currentReward;
    bool _shouldBlockMutex = false;
    Async<> _outOfSpins;
};
