#pragma once

#include "engine/async/Async.h"
#include "engine/base/Owner.h"
#include "treeoflife/gemmigration/GemMigrationWindow.h"
#include "ui/windows/WiredController.h"

#include <optional>
#include <vector>

class DataLoader;
class EventQueue;
class Library;
class PlayerCurrencyService;
class SignalBus;
class UiOrchestrator;
struct ServerResponseSignal;

/// Turns the tree of life's retired counters, speed-ups and tornado tokens, into gems: "Exchange" counts them over
/// one unit at a time, and "Claim" pays the gems, empties the counters and closes once the server holds the save.
class GemMigrationController final : public WiredController<GemMigrationWindowViewData> {
public:
    NESTED_ENUM(MigratedCurrencyType, None = 0, WantedTokens, ActivationTokens, SpeedupCars, TornadoTokens);
    NESTED_ENUM(ExchangeState, None = 0, Animation, WaitForClaim, Claiming, Done);

    struct MigratedCurrency {
        MigratedCurrencyType Type = MigratedCurrencyType::None;
        int64_t Count = 0;
    };

    struct Data {
        std::vector<MigratedCurrency> Currencies;
        int64_t Gems = 0;

        bool GetCount(MigratedCurrencyType type, int64_t& count) const;
        bool SetCount(MigratedCurrencyType type, int64_t newValue);
        bool GetFirstNonEmpty(MigratedCurrency*& currency);
        bool IsEmpty() const;
    };

    static constexpr double StepSeconds = 0.1;

    /// Gems for one unit.
    static int64_t Translate(MigratedCurrencyType type);

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::GemMigration; }
    ExchangeState CurrentState = ExchangeState::None;
    const GemMigrationWindowViewData& Shown() const { return State; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    std::optional<Data> GetWindowData() const;
    void Show();
    Async<> Exchange();
    void Claim();
    void OnServerResponse(const ServerResponseSignal& signal);

    Inject<Library> _library;
    Inject<UiOrchestrator> _orchestrator;
    Inject<DataLoader> _dataLoader;
    Inject<PlayerCurrencyService> _currency;
    Inject<SignalBus> _signals;
    Inject<EventQueue> _events;
    GemMigrationWindowViewData State;
    Data WindowData;
    Async<> _exchanging;
};
