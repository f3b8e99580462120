/*
 * Settles one bet index when the popup opens and carries it through to the close, which selects
 * it, announces it and hands control to the board game or the main mechanic.
 */
#include "game/spinner/controller/SpinBetUnlockedInfoController.h"

#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/currency/Currencies.h"
#include "economy/CurrenciesEvents.h"
#include "engine/di/SignalBus.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/spinner/SpinBetService.h"
#include "game/spinner/SpinBetSignals.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(SpinBetUnlockedInfoController);
REGISTER_COMPONENT(SpinBetUnlockedInfoWindow);
REGISTER_WINDOW_KIND(SpinBetUnlockedInfo, {.PopupRank = 88});

void SpinBetUnlockedInfoController::OnWindowBound() {
    On("CLOSE", [this] { Dismiss(); });
    AutomateThroughWindow();
}

void SpinBetUnlockedInfoController::OnOpen() {
    // An override wins over the regular maximum while its flag is set. With an override of 4 and a
    // maximum of 6, the text, the unlock and the later selection all use 4.
    _maxBetIndex = _bets->OverrideBetIndex ? _bets->OverrideBetIndexValue : _bets->GetMaxBetIndex(SpinnerType::Regular);
    const std::string text = Localize("BetPanelTitle", _currenciesEvents->GetSpinBetValue(_maxBetIndex));
    _bets->TrySetUnlockedBetIndex(_maxBetIndex);
    SetState({{text}});
}

void SpinBetUnlockedInfoController::OnClose() {
    // Left set, the flag would make the next opening take the override again.
    _bets->OverrideBetIndex = false;
    if (const auto wallet = _data->Get<Currencies>())
        wallet->SpinBetIndex = _maxBetIndex;
    // Fired after the wallet is written, so a receiver that reads the wallet finds the new index.
    _signals->Fire(SpinBetChanged{.Index = _maxBetIndex, .Type = SpinnerType::Regular});
    if (_manifest->InGroup(ConfigManifestService::BOARD_GAME))
        _boardGame->AfterAllDone();
    else
        _mainMechanic->CheckPopupsAndTryAutoSpin();
}
