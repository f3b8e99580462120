#pragma once

#include "economy/CurrencySignals.h"
#include "economy/PlayerCurrencyCollection.h"
#include "engine/di/Inject.h"

class DataLoader;
class EventQueue;
class ITreeWallet;
class Library;
class SignalBus;
enum class TolResources;

/// The one way to read and change the player's balances. Counts stop at the ends of their fields.
/// Until a profile is loaded, every balance is 0 and every change is refused.
class PlayerCurrencyService {
public:
    /// For `ShieldMinutes`, the seconds of unlimited lives that are left; negative once they have run out.
    int64_t GetCount(CurrencyType type) const;
    /// The balances that are not 0.
    PlayerCurrencyCollection GetCollection() const;

    bool CanWithdraw(const PlayerCurrency& currency) const;
    bool CanWithdraw(const CurrencyOperation& operation) const { return CanWithdraw(operation.Currency); }
    /// How much is lacking of each price that the player cannot pay.
    std::vector<PlayerCurrency> Missing(QuickCurrencyCollection prices) const;
    bool TryWithdraw(const CurrencyOperation& operation);

    static bool CanDeposit(const CurrencyOperation& operation);
    bool TryDeposit(const CurrencyOperation& operation);
    bool TryDeposit(const PlayerCurrency& currency, const CurrencyOperationContext& context) {
        return TryDeposit({context, currency});
    }
    bool TryDeposit(CurrencyType type, int64_t count, const CurrencyOperationContext& context) {
        return TryDeposit({context, {type, count}});
    }

    static std::optional<TolResources> FromCurrency(CurrencyType type);
    static std::optional<CurrencyType> ToCurrency(TolResources resource);

private:
    class Balance;

    /// Empty for a type that is not kept as a plain count, and for a tree-of-life good that has no entry yet,
    /// unless it is wanted for a deposit: reading a balance must not change the save.
    Balance BalanceOf(CurrencyType type, bool toDeposit = false) const;
    bool WriteDeposit(const CurrencyOperation& operation);
    void AnnounceGain(const CurrencyOperation& operation);
    bool AddUnlimitedLives(int minutes);
    bool QueueChests(ChestType type, int count);
    bool QueueToolboxes(const PlayerCurrency& toolboxes);
    bool AddAvatar(int id);

    Inject<Library> _data;
    Inject<DataLoader> _dataLoader;
    Inject<EventQueue> _eventQueue;
    Inject<SignalBus> _signal;
    Inject<ITreeWallet> _tree;
};
