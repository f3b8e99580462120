// The currency page of the debug panel. Most entries write the wallet directly, on every keystroke, so no deposit is
// counted, reported or announced; a few fire one refresh signal of their own.
#include "commerce/vip/VipExperienceService.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/currency/Currencies.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/BuildingEventCache.h"
#include "economy/CurrencySignals.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/experience/PlayerExperienceData.h"
#include "economy/experience/PlayerExperienceService.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"
#include "game/altbuilding/screen/AltBuildingController.h"
#include "tools/debug/DebugController.h"
#include "treeoflife/TolCache.h"

#include <algorithm>

// Handlers that only parse and store are written here as lambdas; the entries that need a signal,
// a lookup or another service go to methods of their own. Text that does not parse changes nothing
// in any of them.
void DebugController::SubscribeCurrencyPage() {
    // The wallet is asked of the library on every event and not captured once, so a handler keeps
    // no wallet object of its own between keystrokes.
    auto wallet = [this] { return _library->Get<Currencies>(); };
    On<std::string>("COINS_CHANGED", [wallet](const std::string& text) {
        // Coins are parsed as a 64-bit number, so 3000000000 can be entered. The entries that go
        // through DebugEntryInteger stop at the range of an int.
        if (const std::optional<int64_t> value = ParseLong(Trim(text)))
            wallet()->Coins = *value;
    });
    On("TICKETS_CHANGED", &DebugController::SetTickets);
    On("GEMS_CHANGED", &DebugController::SetGems);
    // The lives shown in the header and on the main screen follow the wallet only as a load or a payment tells them,
    // so a change here is told as a load is.
    On<std::string>("ENERGY_CHANGED", [this, wallet](const std::string& text) {
        const std::optional<int> value = DebugEntryInteger(text);
        if (!value)
            return;
        // Compared before the write, as afterwards the two are equal. A keystroke that leaves the
        // number alone, such as a trailing blank, which is trimmed, fires no signal.
        const bool changed = wallet()->Energy != *value;
        wallet()->Energy = *value;
        if (changed)
            _signal->Fire(LoadCompletedSignal{LoadingType::Cache});
    });
    // This entry, the team tokens and the ruby entry store the number and fire nothing, so a view
    // shows the new balance only once it reads the wallet again.
    On<std::string>("GOLDEN_PIECE_CHANGED", [wallet](const std::string& text) {
        if (const std::optional<int> value = DebugEntryInteger(text))
            wallet()->GoldenPieces = *value;
    });
    On<std::string>("TEAMTOKEN_CHANGED", [wallet](const std::string& text) {
        if (const std::optional<int> value = DebugEntryInteger(text))
            wallet()->TeamTokens = *value;
    });
    // The tornado entry reads its number and changes nothing.
    On<std::string>("TORNADO_CHANGED", [](const std::string& text) { (void)DebugEntryInteger(text); });
    On("MR_MAX_CHANGED", &DebugController::SetRolls);
    On("BUILD_TOKENS_CHANGED", &DebugController::SetBuildTokens);
    On("GOLD_BAR_CHANGED", &DebugController::SetGoldBars);
    // The event speaks of rubies, but the balance written is SpinToken, the same one that
    // ShowCurrentValues puts in WheelTokenData.
    On<std::string>("RUBY_CHANGED", [wallet](const std::string& text) {
        if (const std::optional<int> value = DebugEntryInteger(text))
            wallet()->SpinToken = *value;
    });
    On("PLAYER_XP_CHANGED", &DebugController::SetPlayerExperience);
    On<std::string>("SUPER_UNDO_CHANGED", [this, wallet](const std::string& text) {
        SetCounter(wallet()->SuperUndo, CurrencyType::SuperUndo, text);
    });
    On<std::string>("UNDO_CHANGED",
                    [this, wallet](const std::string& text) { SetCounter(wallet()->Undo, CurrencyType::Undo, text); });
    On<std::string>("WILD_CARD_CHANGED", [this, wallet](const std::string& text) {
        SetCounter(wallet()->WildCard, CurrencyType::WildCard, text);
    });
    // The goods and the supplies come as a pair of texts, which DebugMultipleInputView sends on
    // its button's click, so a half-typed pair does not reach these handlers.
    On("GOODS_CHANGED", &DebugController::DepositGoods);
    On("SUPPLIES_CHANGED", &DebugController::SetSupplies);
    On("DEPOSIT_VIP", &DebugController::DepositVip);
}

void DebugController::SetTickets(const std::string& text) {
    const std::optional<int> value = DebugEntryInteger(text);
    if (!value)
        return;
    // Each keystroke counts as a full entry: typing 120 over a balance of 7 stores 1, 12 and 120
    // in turn and fires the load signal three times.
    int& tickets = _library->Get<Currencies>()->Tickets;
    const bool changed = tickets != *value;
    tickets = *value;
    if (changed)
        _signal->Fire(LoadCompletedSignal{LoadingType::Cache});
}

void DebugController::SetGems(const std::string& text) {
    const std::optional<int> value = DebugEntryInteger(text);
    if (!value)
        return;
    // The balance is 64 bits wide but the entry is read as an int, so the panel can replace a
    // larger balance yet not type one above 2147483647.
    int64_t& gems = _library->Get<Currencies>()->HardCurrency;
    const bool changed = gems != *value;
    gems = *value;
    if (changed)
        _signal->Fire(LoadCompletedSignal{LoadingType::Cache});
}

// The caller must pass the wallet's own field together with the currency type that names it, since
// the signal is built from the type while the write goes through the reference.
void DebugController::SetCounter(int& field, CurrencyType type, const std::string& text) {
    const std::optional<int> value = DebugEntryInteger(text);
    if (!value)
        return;
    // Going from 5 to 8 sends a deposit of 8, and going from 8 down to 2 sends a deposit of 2. An
    // unchanged number sends nothing.
    const bool changed = field != *value;
    field = *value;
    // The balance itself, not the difference, and no deposit before or after.
    if (changed)
        _signal->Fire(CurrencyChanged{.Operation = {CurrencyOperationContext{}, {type, *value}},
                                      .OperationType = CurrencyChanged::Type::Deposit});
}

// The MR_MAX entry is the balance of Rolls, shown again under MrMaxTokenData.
void DebugController::SetRolls(const std::string& text) {
    SetCounter(_library->Get<Currencies>()->Rolls, CurrencyType::Rolls, text);
}

void DebugController::SetBuildTokens(const std::string& text) {
    const std::optional<int> value = DebugEntryInteger(text);
    if (!value)
        return;
    int& tokens = _library->Get<Currencies>()->BuildTokens;
    // An unchanged number leaves before the buttons are refreshed as well as before the signal.
    if (tokens == *value)
        return;
    tokens = *value;
    // This call is given no amount, so the new balance has to be in the wallet before it runs.
    _altBuilding->SetButtonStates();
    _signal->Fire(CurrencyChanged{.Operation = {CurrencyOperationContext{}, {CurrencyType::BuildToken, *value}},
                                  .OperationType = CurrencyChanged::Type::Deposit});
}

void DebugController::ShowCurrentValues() {
    const auto wallet = _library->Get<Currencies>();
    // Without a wallet nothing at all is filled in, neither the groups and spins nor the gold bars
    // further down.
    if (!wallet)
        return;
    DebugCurrencyViewData& page = _state.CurrencyData;
    // Only Current is written, never Count, so what the state holds as typed text is left alone. A
    // balance of 0 becomes the text "0", which is not empty and so does replace a field's
    // placeholder.
    const auto show = [](DebugInputViewData& field, int64_t value) { field.Current = std::to_string(value); };
    show(page.CoinData, wallet->Coins);
    show(page.TicketsData, wallet->Tickets);
    show(page.GemData, wallet->HardCurrency);
    show(page.EnergyData, wallet->Energy);
    show(page.GoldenPieceData, wallet->GoldenPieces);
    show(page.TeamTokenData, wallet->TeamTokens);
    show(page.MrMaxTokenData, wallet->Rolls);
    show(page.BuildTokensData, wallet->BuildTokens);
    show(page.WheelTokenData, wallet->SpinToken);
    show(page.PlayerXpData, wallet->PlayerExperience);
    show(page.SuperUndoData, wallet->SuperUndo);
    show(page.UndoData, wallet->Undo);
    // The shuffle field shows WildCard, the balance that WILD_CARD_CHANGED writes.
    show(page.ShuffleData, wallet->WildCard);
    if (const auto stats = _library->Get<GameStats>()) {
        std::string groups;
        // The names are joined by single blanks with none in front: groups a and b give "a b".
        for (const std::string& group : stats->TestGroups)
            groups += (groups.empty() ? "" : " ") + group;
        _state.ActivateData.GroupsData.Current = groups;
        _state.ActivateData.TotalSpinsData.Current = std::to_string(stats->TotalSpins);
    }
    if (const auto tree = _library->Get<TolCache>()) {
        // Looked up with find because indexing would add a gold bar entry to the resources merely
        // by showing them. A missing entry is shown as 0.
        const auto bars = tree->Currencies.Resources.find(TolResources::GoldBar);
        show(page.GoldBarData, bars == tree->Currencies.Resources.end() ? 0 : bars->second);
    }
}

// Gold bars lie in the TolCache and not in the wallet. Indexing creates the entry when there is
// none yet, and no signal is fired.
void DebugController::SetGoldBars(const std::string& text) {
    if (const std::optional<int> value = DebugEntryInteger(text))
        _library->Get<TolCache>()->Currencies.Resources[TolResources::GoldBar] = *value;
}

void DebugController::SetPlayerExperience(const std::string& text) {
    const std::optional<int> value = DebugEntryInteger(text);
    if (!value)
        return;
    // The level is looked up before anything is written, so an amount that has no row leaves both
    // the experience and the claimed level as they were.
    const PlayerExperienceService::Row row = _experience->GetExperienceData(*value);
    if (!row) {
        Log::Info("PlayerXP not set to {}, no level found", *value);
        return;
    }
    Log::Error("PlayerXP set to {} and Level to {}", *value, row->Level);
    // The two are set together: writing the experience alone would leave ClaimedLevel at the level
    // of the old amount.
    _library->Get<Currencies>()->PlayerExperience = *value;
    _library->Get<PlayerExperienceCache>()->ClaimedLevel = row->Level;
}

void DebugController::DepositGoods(const DebugMultipleInputViewData& data) {
    const std::optional<int> type = DebugEntryInteger(data.FirstCount);
    const std::optional<int> count = DebugEntryInteger(data.SecondCount);
    // Both texts must parse, and type 0 is refused. The type is typed as the number of a
    // CurrencyType value.
    if (!type || !count || *type == 0)
        return;
    _currency->TryDeposit(static_cast<CurrencyType>(*type), *count, CurrencyOperationContext{.Context = "debug"});
}

void DebugController::SetSupplies(const DebugMultipleInputViewData& data) {
    const std::optional<int> id = DebugEntryInteger(data.FirstCount);
    const std::optional<int> amount = DebugEntryInteger(data.SecondCount);
    const auto profile = _library->Get<ProfileData>();
    if (!id || !amount || !profile)
        return;
    // Reached only once both numbers have parsed, so a bad entry does not leave an empty supply
    // cache behind in the profile.
    if (!profile->SupplyCacheData)
        profile->SupplyCacheData = std::make_shared<SupplyCache>();
    std::vector<SimpleSupply>& supplies = profile->SupplyCacheData->Supplies;
    // Sets an amount and does not add to it: with 4 held of supply 7, the entry 7 and 10 leaves
    // 10. Searching by id first keeps a repeated entry from appending a second row for the same
    // supply.
    auto set = [&](int supply) {
        const auto held = std::ranges::find(supplies, supply, &SimpleSupply::Id);
        if (held != supplies.end())
            held->Amount = *amount;
        else
            supplies.push_back({.Id = supply, .Amount = *amount});
    };
    // Id 0 stands for every supply there is.
    if (*id != 0)
        set(*id);
    else
        for (int supply = 1; supply <= 99; ++supply)
            set(supply);
}

void DebugController::DepositVip(const DebugInputButtonViewData& data) {
    // Negative numbers are dropped here, while 0 is still passed on. The number is experience to
    // be added, not a new total as in the player experience entry.
    const std::optional<int> value = DebugEntryInteger(data.Count);
    if (value && *value >= 0)
        _vip->AddVipExperience(*value);
}
