/*
 * Shows and hides the exit menu and turns its choices into ExitPopup signals, leaving the restart
 * or the departure itself to whoever subscribes.
 */
#include "game/match/panels/PairtileExitView.h"

#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "engine/di/SignalBus.h"
#include "engine/widgets/Button.h"
#include "game/match/signals/ViewSignals.h"

REGISTER_COMPONENT(PairtileExitView);

PairtileExitView::PairtileExitView() = default;

void PairtileExitView::OnCreated() {
    // Settings is not in this list, so its click sends a signal while the menu stays open.
    for (Button* closer : {_closeBtn.Get(), _closeBg.Get(), _restart.Get(), _home.Get()})
        closer->Clicked.Add(this, &PairtileExitView::Close);
    _restart->Clicked.Add(this, [this] { _signalBus->Fire<ExitPopup::Restart>(); });
    _home->Clicked.Add(this, [this] { _signalBus->Fire<ExitPopup::Home>(); });
    _settings->Clicked.Add(this, [this] { _signalBus->Fire<ExitPopup::Settings>(); });
}

// Not a coroutine: the menu is already set up when the call returns, whether or not the result is
// awaited.
Async<> PairtileExitView::Open(bool withClose) {
    Object().SetActive(true);
    const auto wallet = _data->Get<Currencies>();
    // Without a wallet, lives count as limited.
    const bool unlimited = wallet && wallet->UnlimitedLivesActive();
    _limitedLivesVisuals->SetActive(!unlimited);
    _unlimitedLivesVisuals->SetActive(unlimited);
    _closeBtn->Object().SetActive(withClose);
    _closeBg->Object().SetActive(withClose);
    return {};
}

Async<> PairtileExitView::Close() {
    Object().SetActive(false);
    return {};
}

void PairtileExitView::SetRestartButtonActive(bool active) {
    _restart->Object().SetActive(active);
}
