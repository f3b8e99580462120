/*
 * Runs the window that turns two counters of the tree's record into gems. OnOpen copies the
 * counters into WindowData, Exchange drains that copy on screen, and Claim pays from the record
 * and starts a save, whose answer reaches OnServerResponse and closes the window. CurrentState
 * lets each button act only in its turn. The views change only through Show, so a new count or
 * button state stays unseen until it is called.
 */
#include "treeoflife/gemmigration/GemMigrationController.h"

#include "core/extensions/NumberExtensions.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "engine/ui/Label.h"
#include "net/profile/DataLoader.h"
#include "net/requests/Api.h"
#include "net/requests/NetworkSignals.h"
#include "net/telemetry/EventQueue.h"
#include "treeoflife/TolCache.h"
#include "ui/dialogs/TouchBlockerController.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(GemMigrationController);
// Neither the back button nor a tap outside closes the window, so they cannot cut short a count or
// a claim.
REGISTER_WINDOW_KIND(GemMigration, {.PopupRank = 140, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_COMPONENT(GemMigrationCounterView);
REGISTER_COMPONENT(GemMigrationWindowMain);
REGISTER_COMPONENT(GemMigrationWindow);

using Type = GemMigrationController::MigratedCurrencyType;

// A type without a rate gives 0. Two speed-ups and three tornado tokens make 2 * 100 + 3 * 51 =
// 353 gems.
int64_t GemMigrationController::Translate(MigratedCurrencyType type) {
    switch (type) {
    case Type::WantedTokens: return 12;
    case Type::ActivationTokens: return 22;
    case Type::SpeedupCars: return 100;
    case Type::TornadoTokens: return 51;
    default: return 0;
    }
}

// The count is written on failure too, as 0, which lets Show ignore the result for types that are
// not in the list.
bool GemMigrationController::Data::GetCount(MigratedCurrencyType type, int64_t& count) const {
    for (const MigratedCurrency& currency : Currencies)
        if (currency.Type == type)
            return count = currency.Count, true;
    count = 0;
    return false;
}

// Changes only a type already in the list; a missing one is not added.
bool GemMigrationController::Data::SetCount(MigratedCurrencyType type, int64_t newValue) {
    for (MigratedCurrency& currency : Currencies)
        if (currency.Type == type)
            return currency.Count = newValue, true;
    return false;
}

// The pointer leads into Currencies, so it holds only until the list is resized or replaced. The
// order of the list decides which counter drains first.
bool GemMigrationController::Data::GetFirstNonEmpty(MigratedCurrency*& currency) {
    for (MigratedCurrency& entry : Currencies)
        if (entry.Count > 0)
            return currency = &entry, true;
    currency = nullptr;
    return false;
}

bool GemMigrationController::Data::IsEmpty() const {
    for (const MigratedCurrency& currency : Currencies)
        if (currency.Count > 0)
            return false;
    return true;
}

std::optional<GemMigrationController::Data> GemMigrationController::GetWindowData() const {
    const auto tree = _library->Get<TolCache>();
    // Both records must be there; Claim asks for the same two before it empties the counters.
    if (!tree || !_library->Get<Currencies>())
        return std::nullopt;
    return Data{.Currencies = {{Type::SpeedupCars, tree->Currencies.SpeedupCars},
                               {Type::TornadoTokens, tree->Currencies.TornadoTokens}}};
}

void GemMigrationController::OnWindowBound() {
    // Exchange moves the state on from None as its first act, so a second press starts no second
    // count. The handler names must match those GemMigrationWindowMain subscribes its buttons to.
    On("EXCHANGE", [this] {
        if (CurrentState == ExchangeState::None)
            _exchanging = Exchange();
    });
    On("CLAIM", [this] {
        if (CurrentState == ExchangeState::WaitForClaim)
            Claim();
    });
}

void GemMigrationController::OnOpen() {
    _events->Enqueue("gem-migration-opened-ui");
    const auto data = GetWindowData();
    if (!data)
        return _orchestrator->Close<GemMigrationController>();
    WindowData = *data;
    Show();
}

void GemMigrationController::OnClose() {
    // Lets go of a count that may still be running, and of a claim's subscription if the window
    // closes before the answer.
    _exchanging = {};
    _signals->Unsubscribe<ServerResponseSignal>(this);
}

void GemMigrationController::Show() {
    const auto count = [this](MigratedCurrencyType type) {
        int64_t amount = 0;
        WindowData.GetCount(type, amount);
        return GemMigrationCounterViewData{amount};
    };
    State.Tornado = count(Type::TornadoTokens);
    State.WantedTokens = count(Type::WantedTokens);
    // The view calls this counter MrMaxTokens, the controller ActivationTokens. GetWindowData
    // lists neither it nor the wanted tokens, so both show 0.
    State.MrMaxTokens = count(Type::ActivationTokens);
    State.CarSpeedups = count(Type::SpeedupCars);
    State.Gems = {.Currency = PlayerCurrency(CurrencyType::HardCurrency, WindowData.Gems)};
    State.Main = {.ExchangeButtonActive = CurrentState == ExchangeState::None,
                  .ClaimButtonActive = CurrentState == ExchangeState::WaitForClaim,
                  .ExchangeButtonText = Localize("Exchange"),
                  .ClaimButtonText = Localize("Claim"),
                  .ExplanationText = Localize("GemMigrationText"),
                  .TitleText = Localize("GemMigrationTitle")};
    SetState(State);
}

// One unit a step: the speed-ups drain first, then the tornado tokens.
Async<> GemMigrationController::Exchange() {
    CurrentState = ExchangeState::Animation;
    MigratedCurrency* currency = nullptr;
    // The first counter above zero is looked up again at each step, which is how the count passes
    // to the next one when the first runs out. Thirty units take about 3 seconds; with none, the
    // claim button comes up at once.
    while (WindowData.GetFirstNonEmpty(currency)) {
        --currency->Count;
        WindowData.Gems += Translate(currency->Type);
        Show();
        co_await Delay(StepSeconds);
    }
    CurrentState = ExchangeState::WaitForClaim;
    Show();
}

// The gems are counted again from the profile, not from what the animation showed.
void GemMigrationController::Claim() {
    // Set before anything is paid, so another press of the claim button finds a state its handler
    // ignores.
    CurrentState = ExchangeState::Claiming;
    int64_t gems = 0;
    if (const auto data = GetWindowData())
        for (const MigratedCurrency& currency : data->Currencies)
            gems += currency.Count * Translate(currency.Type);
    _currency->TryDeposit(PlayerCurrency(CurrencyType::HardCurrency, gems), CurrencyOperationContext::Exchange());
    // Emptied before the save, so that the saved profile holds the gems without the units that
    // paid for them. Units left behind could be claimed again.
    if (const auto tree = _library->Get<TolCache>(); tree && _library->Get<Currencies>())
        tree->Currencies.SpeedupCars = tree->Currencies.TornadoTokens = 0;
    // Subscribed before the save starts, so the answer cannot arrive without a listener.
    _signals->Subscribe<ServerResponseSignal>(this, &GemMigrationController::OnServerResponse);
    _dataLoader->SaveGame();
    _events->Enqueue("gem-migration-send-to-server");
    // Stays up until the profile upload answers; OnServerResponse takes it down on success and on
    // failure.
    _orchestrator->Open<TouchBlockerController>();
    Show();
}

void GemMigrationController::OnServerResponse(const ServerResponseSignal& signal) {
    // Other requests go on while the claim waits; only their failures are worth a word.
    if (!(signal.Address == Api::PlayerProfileUrlPut)) {
        if (!signal.Success)
            _events->Enqueue("gem-migration-error", Json(Format("{} {}", signal.ErrorCode, signal.Error)));
        return;
    }
    // The gems are already paid and saved on the device. A failed upload lets the player go on, and the profile goes
    // up again with the next regular upload, whose answer closes the window; sending it again at once would only fail
    // again as fast as the server answers.
    if (!signal.Success) {
        // The subscription and the Claiming state are kept, so a later answer is still handled
        // here and neither button comes back.
        _events->Enqueue("gem-migration-error");
        _orchestrator->Close<TouchBlockerController>();
        return;
    }
    _events->Enqueue("gem-migration-success", Json(Format("Gems received: {}", WindowData.Gems)));
    _signals->Unsubscribe<ServerResponseSignal>(this);
    CurrentState = ExchangeState::Done;
    _orchestrator->Close<TouchBlockerController>();
    _orchestrator->Close<GemMigrationController>();
}

void GemMigrationCounterView::Render() {
    _amount->SetText(NumberExtensions::PrettyString(State.Amount, 1000));
}

void GemMigrationWindowMain::DoSetUp(IUIWindow& window) {
    UIViewExtensions::TrySubscribe(_exchange->GetComponent<ButtonDelegate>(), "EXCHANGE");
    UIViewExtensions::TrySubscribe(_claim->GetComponent<ButtonDelegate>(), "CLAIM");
}

void GemMigrationWindowMain::Render() {
    _exchangeText->SetText(State.ExchangeButtonText);
    _claimText->SetText(State.ClaimButtonText);
    _explanation->SetText(State.ExplanationText);
    _title->SetText(State.TitleText);
    _exchange->SetActive(State.ExchangeButtonActive);
    _claim->SetActive(State.ClaimButtonActive);
}

void GemMigrationWindow::SetState(const ViewData& state) {
    _gems->SetState(state.Gems);
    _tornado->SetState(state.Tornado);
    _wanted->SetState(state.WantedTokens);
    _mrMax->SetState(state.MrMaxTokens);
    _carSpeedups->SetState(state.CarSpeedups);
    _main->SetState(state.Main);
}
