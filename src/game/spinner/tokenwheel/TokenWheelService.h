#pragma once

#include "economy/telemetry/EventQueueEvents.h"
#include "engine/base/Enum.h"
#include "engine/di/Service.h"
#include "game/spinner/TokenWheelData.h"

#include <optional>

class AlertController;
class AudioController;
class ConfigManifestService;
class CurrencyAdjustmentService;
class CurrencyTweens;
class EventQueue;
class Library;
class PlayerCurrencyService;
class ProfileDataService;
class Random;
class SpecialOfferService;
class TokenWheelController;
class UiOrchestrator;
class VibrationController;

/// Where a spin of the token wheel stands. Only Idle takes a new spin, and only Collect brings it back.
NAMED_ENUM(TokenWheelSpinState, Idle = 0, Ticket = 1, Ready = 2, Spinning = 3, Done = 4, Show = 5, Collect = 6,
           Finish = 7);

/// The wheel of sixteen sectors on which a spin token buys a spin: its sectors, the state of its spin, and the
/// payout. The 5th spin and every 25th land on sector 0, the jackpot; the others on one of the rest, at random.
/// The state outlives the window.
class TokenWheelService : public Owner, public IInitializable {
public:
    static constexpr int SectorCount = 16;
    static constexpr float DegreesPerSector = 22.5f;

    TokenWheelSpinState WheelState = TokenWheelSpinState::Idle;
    /// Of the sector that the spin lands on.
    float WheelAngle = 0;

    void Initialize() override;

    /// The sectors as they are now: the server's, or else the local table's, with coins fitted to the player.
    /// True when there are exactly sixteen.
    bool GetWheelRewards(std::vector<TokenWheelData>& list) const;
    /// False while no spin has landed, or its sector pays nothing.
    bool GetCurrentReward(std::vector<PlayerCurrency>& list) const;
    /// Counts the spin and picks its sector.
    void SetSpinning();
    bool IsJackpot() const;
    void SetCurrentReward(int index);
    /// Pays the sector that the wheel has stopped on, and keeps the coins on display still until Collect.
    void CollectReward();
    /// Offers spin tokens, or says that there are none.
    void HandleOutOfSpinTokens();
    void WheelSpinStateUpdate(TokenWheelSpinState state);
    /// Undoes a spin that cannot go on, which would hold the wheel for good: back to Idle, and the token back to the
    /// player if it was spent.
    void AbandonSpin(bool tokenSpent);

private:
    Inject<Library> _library;
    Inject<EventQueue> _eventQueue;
    Inject<PlayerCurrencyService> _currency;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<CurrencyAdjustmentService> _adjustment;
    Inject<AudioController> _audio;
    Inject<VibrationController> _vibration;
    Inject<UiOrchestrator> _orchestrator;
    Inject<ProfileDataService> _profile;
    Inject<AlertController> _alerts;
    Inject<SpecialOfferService> _offers;
    Inject<TokenWheelController> _controller;
    Inject<ConfigManifestService> _configManifest;
    Inject<Random> _random;

    std::vector<TokenWheelData> _tokenWheelConfig;
    std::optional<TokenWheelData> _currentReward;
    EventQueueEvents::TokenWheelSpin _tokenWheelSpinData;
};
