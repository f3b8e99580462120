#pragma once

#include "data/currency/CurrencyType.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "events/core/IPiggyBankState.h"

#include <cstdint>
#include <memory>
#include <string>

class EventQueue;
class EventService;
class Library;
class PopupHistoryService;
class SignalBus;
class UiOrchestrator;
struct EventState;
struct PiggyBankAddOnData;
struct ProgressPiggyBankSignal;

/// The piggy bank: the event of its own activation that fills with what spins win, and that one store product breaks
/// open. Its amount, stage and purchases live in the event's saved state (`Progress`, `Stage`, `SubData`).
class PiggyBankService final : public Owner, public IInitializable, public IPiggyBankState {
public:
    void Initialize() override;

    /// The event runs, has its add-on and purchases are left. `state` is the event's state either way.
    bool IsPiggyBankActive(std::shared_ptr<EventState>& state);
    bool IsPiggyBankActive() override {
        std::shared_ptr<EventState> state;
        return IsPiggyBankActive(state);
    }
    /// 0 unless the bank is active.
    int GetPiggyBankProgress();
    /// `None` without the add-on, whether or not the bank is active.
    CurrencyType GetPiggyBankType() const;
    const PiggyBankAddOnData* AddOn() const;
    /// The bank window has asked for this product.
    bool IsTryingToBuyPiggyBank(const std::string& productId);

    void ProgressPiggyBank(const ProgressPiggyBankSignal& signal);
    /// Opens the hype window once an event, then the bank window when the bank has asked for it. True when one opened.
    bool ShouldShowAnyPiggyBankPopup();
    /// After a purchase: counts it and empties the bank.
    void ResetPiggyBank();
    /// The bank window closes unless the bank is active; its first opening of a run is reported.
    bool NeedToClosePiggyBankPopup();
    void SendPiggyTelemetry(const std::string& key);
    /// The loot of a raid or an attack, for the next filling that brings coins -1.
    void SetAdditionalAmount(int64_t amount) { _additionalAmount = amount; }

    /// From the buy press in the bank window to the next outcome of the store.
    bool BuyingPiggyBank = false;

private:
    Inject<Library> _data;
    Inject<EventService> _eventService;
    Inject<SignalBus> _signals;
    Inject<EventQueue> _eventQueue;
    Inject<UiOrchestrator> _orchestrator;
    Inject<PopupHistoryService> _historyService;

    bool _showPiggy = false;
    int64_t _additionalAmount = 0;
};
