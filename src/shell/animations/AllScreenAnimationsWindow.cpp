/*
 * Passes each record of the state on to the child view that draws it and decides nothing itself.
 * Every view is given its data on each call, whichever record has changed.
 */
#include "shell/animations/AllScreenAnimationsWindow.h"

#include "shell/animations/AllScreenAnimationsController.h"

REGISTER_COMPONENT(AllScreenAnimationsWindow);

void AllScreenAnimationsWindow::SetState(const ViewData& state) {
    _spinCoins->SetState(state.SpinCoinData);
    _spinEnergy->SetState(state.SpinEnergyData);
    _spinTokens->SetState(state.SpinTokenData);
    _spinShield->SetState(state.SpinShieldData);
    _spinAttack->SetState(state.SpinAttackData);
    _spinRaid->SetState(state.SpinRaidData);
    _spinDoubleAttack->SetState(state.SpinDoubleAttackData);
    _puzzleAnimation->SetState(state.PuzzleData);
    _rubyAnimation->SetState(state.RubyData);
    _wantedTokenAnimation->SetState(state.WantedTokenData);
    _maxActivationView->SetState(state.MaxActivationData);
    _swipeAnimation->SetState(state.SwipeData);
    _gemAnimation->SetState(state.GemTokenData);
    _cover->SetState(state.CoverData);
    _win->SetState(state.WinData);
    _bigWin->SetState(state.BigWinData);
    _jackpot->SetState(state.JackpotData);
    _teamTokenAnimation->SetState(state.TeamTokenData);
    // Dereferenced, unlike the records above: this view gets the data itself, not the shared
    // pointer, so the pointer must not be null.
    _enemyLoading->SetState(*state.LoadingData);
}
