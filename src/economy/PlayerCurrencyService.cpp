/*
 * Leads each currency type to the place where it is kept: the wallet record, the tree's wallet,
 * the queues of unclaimed chests and toolboxes, or the list of owned avatars. Plain counts are
 * reached through a `Balance`, which is looked up afresh for each operation. A withdrawal checks,
 * subtracts and then signals. A deposit signals its start, writes, announces the gain by kind and
 * then signals the change, so the order in which listeners hear of it is fixed here.
 */
#include "economy/PlayerCurrencyService.h"

#include "core/Saturating.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/UnclaimedChestCache.h"
#include "data/profile/UnclaimedToolboxCache.h"
#include "data/records/TolResources.h"
#include "economy/ITreeWallet.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "net/profile/DataLoader.h"
#include "net/telemetry/EventQueue.h"

REGISTER_SERVICE(PlayerCurrencyService);

/// A count in the profile, whichever its width. It must not be kept across a signal.
class PlayerCurrencyService::Balance {
public:
    Balance() = default;
    // These two are implicit so that `BalanceOf` can return a wallet field as it is. The result
    // points into the record, and changing it changes the profile.
    Balance(int& field) : _narrow(&field) {}
    Balance(int64_t& field) : _wide(&field) {}

    explicit operator bool() const { return _narrow || _wide; }
    int64_t Count() const { return _wide ? *_wide : _narrow ? *_narrow : 0; }

    // Needs a balance that is not empty, as an empty one has no field to write to. A narrow field
    // is added to in 64 bits and then clamped: 2,147,483,000 plus 1,000 stops at 2,147,483,647.
    void Add(int64_t amount) const {
        if (_wide)
            *_wide = Saturating::Add(*_wide, amount);
        else
            *_narrow = Saturating::Narrow<int>(Saturating::Add(*_narrow, amount));
    }

private:
    int* _narrow = nullptr;
    int64_t* _wide = nullptr;
};

PlayerCurrencyService::Balance PlayerCurrencyService::BalanceOf(CurrencyType type, bool toDeposit) const {
    const auto good = FromCurrency(type);
    if (good || type == CurrencyType::TornadoToken) {
        int* count = good ? _tree->Goods(*good, toDeposit) : _tree->TornadoTokens();
        return count ? Balance(*count) : Balance();
    }

    const auto wallet = _data->Get<Currencies>();
    if (!wallet)
        return {};
    using enum CurrencyType;
    switch (type) {
    case Coins: return wallet->Coins;
    case Tickets: return wallet->Tickets;
    case Energy: return wallet->Energy;
    case GoldenPieces: return wallet->GoldenPieces;
    case HardCurrency: return wallet->HardCurrency;
    case VipExperience: return wallet->Experience;
    case PlayerExperience: return wallet->PlayerExperience;
    case TeamToken: return wallet->TeamTokens;
    case Bucks: return wallet->Bucks;
    case SpinToken: return wallet->SpinToken;
    case Fame: return wallet->Fame;
    case Rolls: return wallet->Rolls;
    case BuildToken: return wallet->BuildTokens;
    case SuperUndo: return wallet->SuperUndo;
    case Undo: return wallet->Undo;
    case WildCard: return wallet->WildCard;
    case Magnifier: return wallet->Magnifier;
    // Chests, toolboxes, avatars and unlimited lives end here. Their empty balance makes
    // `CanWithdraw` refuse them.
    default: return {};
    }
}

int64_t PlayerCurrencyService::GetCount(CurrencyType type) const {
    if (type != CurrencyType::ShieldMinutes)
        return BalanceOf(type).Count();
    const auto wallet = _data->Get<Currencies>();
    // Whole seconds, cut toward zero: 90.9 seconds left give 90. Deposits of the same type are
    // given in minutes, so the two figures cannot be compared directly.
    return wallet ? (wallet->UnlimitedLivesExpire - ServerTime::Now()).Ticks() / TimeSpan::TicksPerSecond : 0;
}

PlayerCurrencyCollection PlayerCurrencyService::GetCollection() const {
    PlayerCurrencyCollection collection;
    for (const CurrencyType type : CurrencyTypes::Values)
        if (const int64_t count = GetCount(type); count != 0)
            collection.Currencies.emplace_back(type, count);
    return collection;
}

// A negative price is refused because `TryWithdraw` adds the negated count and would turn it into
// a gain. A price of 0 passes for any type that has a balance and may be spent.
bool PlayerCurrencyService::CanWithdraw(const PlayerCurrency& currency) const {
    const bool onlyGrows = currency.Type == CurrencyType::Fame || currency.Type == CurrencyType::PlayerExperience;
    const Balance balance = BalanceOf(currency.Type);
    return balance && !onlyGrows && currency.Count >= 0 && balance.Count() >= currency.Count;
}

std::vector<PlayerCurrency> PlayerCurrencyService::Missing(QuickCurrencyCollection prices) const {
    std::vector<PlayerCurrency> missing;
    // Each price is held against the whole balance by itself: with 30 coins, a price of 100 lacks
    // 70, and two prices of 30 coins both pass.
    for (const PlayerCurrency& price : prices.Currencies)
        if (!CanWithdraw(price))
            missing.push_back(price - GetCount(price.Type));
    return missing;
}

bool PlayerCurrencyService::TryWithdraw(const CurrencyOperation& operation) {
    const PlayerCurrency& price = operation.Currency;
    if (!CanWithdraw(price))
        return false;
    BalanceOf(price.Type).Add(-price.Count);
    if (price.Type == CurrencyType::Tickets)
        _signal->Fire<TicketsGainedSignal>();
    else if (price.Type == CurrencyType::HardCurrency)
        _eventQueue->Enqueue("gems_withdraw", Json::Object({{"GemsWithdrawn", price.Count}}));
    // A price of 0 succeeds without this signal, since no balance has moved.
    if (price.Count != 0)
        _signal->Fire(CurrencyChanged{operation, CurrencyChanged::Type::Withdraw});
    return true;
}

// An avatar is named by its `ID`, so an amount with an `ID` passes even with a count below 1. The
// steps after this one must therefore cope with zero and negative counts.
bool PlayerCurrencyService::CanDeposit(const CurrencyOperation& operation) {
    return operation.Currency.Count >= 1 || operation.Currency.ID != 0;
}

bool PlayerCurrencyService::TryDeposit(const CurrencyOperation& operation) {
    if (!CanDeposit(operation) || !_data->Get<Currencies>())
        return false;
    // Sent before the write, so listeners still find the old balance; the write can yet be refused
    // after it.
    if (operation.Currency.Count > 0)
        _signal->Fire(DepositingCurrency{operation});
    // An avatar already owned or a tree record that is not loaded stops here, and neither of the
    // signals below is sent.
    if (!WriteDeposit(operation))
        return false;
    _signal->Fire(DepositedCurrency{operation});
    _signal->Fire(CurrencyChanged{operation, CurrencyChanged::Type::Deposit});
    return true;
}

bool PlayerCurrencyService::WriteDeposit(const CurrencyOperation& operation) {
    const PlayerCurrency& amount = operation.Currency;
    // Only for the kinds that take an int; a plain balance below gets the full 64-bit amount.
    const int count = Saturating::Narrow<int>(amount.Count);
    using enum CurrencyType;
    switch (amount.Type) {
    case ShieldMinutes: return AddUnlimitedLives(count);
    case ChestBronze: return QueueChests(ChestType::BRONZE, count);
    case ChestSilver: return QueueChests(ChestType::SILVER, count);
    case ChestGold: return QueueChests(ChestType::GOLD, count);
    case ToolBoxRegular:
    case ToolBoxSpecial: return QueueToolboxes(amount);
    case AvatarBadge: return AddAvatar(amount.ID);
    default: break;
    }

    // Asks for a deposit, so that a tree good never held before gets an entry to add to.
    const Balance balance = BalanceOf(amount.Type, true);
    if (!balance)
        return false;
    balance.Add(amount.Count);
    // Energy does not stay below 0 after a deposit: 3 with -5 added is -2, and adding 2 brings it
    // back to 0.
    if (amount.Type == Energy && balance.Count() < 0)
        balance.Add(-balance.Count());
    AnnounceGain(operation);
    return true;
}

void PlayerCurrencyService::AnnounceGain(const CurrencyOperation& operation) {
    const int64_t count = operation.Currency.Count;
    const CurrencyType type = operation.Currency.Type;
    using enum CurrencyType;
    // Tickets and gems come before the check of the count and are announced whatever it is; the
    // kinds after it only for a real gain.
    if (type == Tickets)
        _signal->Fire<TicketsGainedSignal>();
    else if (type == HardCurrency)
        _eventQueue->Enqueue("gems_gained", Json::Object({{"GemsGained", count}}));
    else if (count <= 0)
        return;
    else if (type == Coins)
        _signal->Fire(CoinsGainedSignal{count, operation.Context});
    else if (type == Energy)
        _signal->Fire<EnergyGainedSignal>();
    else if (type == Fame)
        _signal->Fire<FameAmountChangedSignal>();
    else if (type == VipExperience)
        _eventQueue->Enqueue("vip_xp_gained", Json::Object({{"XpGained", count}}));
}

bool PlayerCurrencyService::AddUnlimitedLives(int minutes) {
    const auto wallet = _data->Get<Currencies>();
    // Must be read before the minutes are added, which may itself make the lives active. The game
    // is saved here only when they were not running before, not when a running time is extended.
    const bool wereActive = wallet->UnlimitedLivesActive();
    wallet->AddShieldMinutes(minutes);
    if (!wereActive)
        _dataLoader->SaveGame();
    _signal->Fire<UnlimitedLifeUpdateSignal>();
    return true;
}

bool PlayerCurrencyService::QueueChests(ChestType type, int count) {
    auto& chests = _data->Get<UnclaimedChestCache>()->Chests;
    // The count must not be negative: `insert` takes it as unsigned, and -1 would become a huge
    // number of chests.
    chests.insert(chests.end(), std::max(count, 0), type);
    return true;
}

bool PlayerCurrencyService::QueueToolboxes(const PlayerCurrency& toolboxes) {
    if (toolboxes.Count <= 0)
        return false;
    const ToolboxType type = toolboxes.Type == CurrencyType::ToolBoxRegular ? ToolboxType::Basic : ToolboxType::Special;
    auto& queue = _data->Get<UnclaimedToolboxCache>()->Toolboxes;
    const auto queued = std::ranges::find(queue, type, &ToolboxData::Type);
    // Toolboxes are kept as one entry for each type with an amount, unlike chests, which are
    // queued one by one. Going through `Balance` makes the amount stop at the end of its field.
    Balance((queued != queue.end() ? *queued : queue.emplace_back(type)).Amount).Add(toolboxes.Count);
    return true;
}

bool PlayerCurrencyService::AddAvatar(int id) {
    auto& owned = _data->Get<GameStats>()->OwnedAvatars;
    // An avatar is owned once; a second one makes the whole deposit fail.
    if (std::ranges::find(owned, id) != owned.end())
        return false;
    owned.push_back(id);
    return true;
}

// Relies on the tree's goods standing together in `CurrencyType`, from `TolGoldBar` to
// `TolPineapple`, in the order of `TolResources`: the first maps to 0, the next to 1. A value put
// between them in one enum alone would shift the rest.
std::optional<TolResources> PlayerCurrencyService::FromCurrency(CurrencyType type) {
    if (type < CurrencyType::TolGoldBar || type > CurrencyType::TolPineapple)
        return std::nullopt;
    return TolResources(static_cast<int>(type) - static_cast<int>(CurrencyType::TolGoldBar));
}

std::optional<CurrencyType> PlayerCurrencyService::ToCurrency(TolResources resource) {
    if (!IsDefined(resource))
        return std::nullopt;
    return CurrencyType(static_cast<int>(resource) + static_cast<int>(CurrencyType::TolGoldBar));
}
