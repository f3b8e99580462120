#pragma once

#include "economy/kinds/SpinnerType.h"
#include "engine/di/Inject.h"

#include <optional>
#include <string>

class AudioController;
class ConfigService;
class CurrenciesEvents;
class CurrencyAdjustmentService;
class EventService;
class EventQueue;
class IChapterProgress;
class Library;
class MainMechanicService;
class PlayerCurrencyService;
class SignalBus;
class SlotSpinResultDealer;
class SonderTelemetryService;
class SpinBetService;
class UiOrchestrator;
struct GameSettingsSettings;
struct PlayerCurrency;
struct SpinData;
struct SpinSettings;
struct SpinnerDataValue;
enum class TlEventType;

/// The coins that a spin pays. `Companion` is what a companion bonus adds to the symbols' `Regular` coins.
struct SpinnerCoinsEarned {
    int Total = 0;
    int Companion = 0;
    int Regular = 0;

    bool operator==(const SpinnerCoinsEarned&) const = default;
};

/// The rules of a spin that need no window: its price, how fast the reels turn, and what it pays. The regular
/// spinner pays with energy, the pyramid with coins.
class SpinnerBaseService {
public:
    /// The energy of a triple of energy symbols, for each unit of the bet.
    static constexpr int ENERGY_VALUE = 10;

    /// Whether the wallet covers the price of a spin, which is `cost`.
    bool CheckIfCanSpin(SpinnerType type, PlayerCurrency& cost) const;
    /// Pays for a spin, if the wallet covers it.
    bool TrySpin(SpinnerType type);
    float GetSpinnerReelSpeedup(SpinnerType type) const;

    /// Pays the dealer's current spin. True when `reward` holds a text to show.
    bool AddPrize(SpinnerType type, bool isAutoSpin, SpinnerCoinsEarned& coinsEarned, std::string& reward);
    /// Pays the coins of the regular spinner's current spin.
    SpinnerCoinsEarned AddCoinReward();
    int GetCurrentSpinShieldAmount() const;
    SpinnerType GetSpinnerType() const;
    /// The chapter's row of the server's spinner values, or the last row; nothing without them.
    std::optional<SpinnerDataValue> GetSpinnerValueConfig(int chapterId) const;
    /// What the regular spinner's current spin is worth, without paying it.
    SpinnerCoinsEarned GetTotalCoinsEarned() const;

    /// What a triple of festival symbols brings in that festival.
    static std::string FestivalRewardText(TlEventType festival);

private:
    bool AddPyramidPrize(std::string& reward);
    bool AddRegularPrize(SpinnerCoinsEarned& coinsEarned, std::string& reward);
    /// The coins of the village level's row for the spin's coin symbols.
    int64_t TableCoins(const SpinData& spin) const;
    /// Rounded after the server's multiplier, when it sets one.
    static int64_t Multiplied(int64_t amount, double multiplier);
    double SpinnerCoinsMultiplier() const;

    Inject<PlayerCurrencyService> _playerCurrency;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<SlotSpinResultDealer> _dealer;
    Inject<Library> _data;
    Inject<ConfigService> _config;
    Inject<AudioController> _audio;
    Inject<SonderTelemetryService> _sonderTelemetry;
    Inject<EventQueue> _eventQueue;
    Inject<SignalBus> _signals;
    Inject<SpinSettings> _settings;
    Inject<UiOrchestrator> _orchestrator;
    Inject<SpinBetService> _bets;
    Inject<GameSettingsSettings> _gameSettings;
    Inject<MainMechanicService> _mainMechanic;
    Inject<CurrencyAdjustmentService> _currencyAdjustment;
    Inject<IChapterProgress> _chapters;
    Inject<EventService> _events;
    Inject<class PyramidService> _pyramid;
    Inject<struct PyramidSettings> _pyramidSettings;
    /// Set while the prize is an attack.
    bool _postponeSpinDataEvent = false;
};
