/*
 * Describes everything the large animations draw, with one record for each child view of the
 * window. The records are shared pointers, so a copy of the view data still points at the same
 * records, and a change made through one copy is seen through the others. The window only spreads
 * the records over its children; what plays, and when, is decided in the controller.
 */
#pragma once

#include "shell/animations/AllScreenAnimationViews.h"
#include "ui/windows/WiredWindow.h"

struct AllScreenAnimationsViewData {
    /// A record that exists from the start.
    template <class T>
    struct Record : std::shared_ptr<T> {
        // Allocates a default `T` at once, so new view data can be dereferenced before anything
        // has been filled in.
        Record() : std::shared_ptr<T>(std::make_shared<T>()) {}
    };
    using Burst = Record<GenericSpinAnimationViewData>;

    // The type of each record has to fit the view it is handed to in `SetState`; a new animation
    // needs a record here, a child in the window and a line there.
    Record<SpinCoinsAnimationViewData> SpinCoinData;
    Burst SpinEnergyData;
    Burst SpinTokenData;
    Burst SpinShieldData;
    Record<SpinAttackAnimationViewData> SpinAttackData;
    Burst SpinRaidData;
    Record<SpinAttackAnimationViewData> SpinDoubleAttackData;
    Burst PuzzleData;
    Burst RubyData;
    Burst WantedTokenData;
    Record<EnemyLoadingViewData> LoadingData;
    Record<SwipeAnimationViewData> SwipeData;
    Record<MrMaxActivationViewData> MaxActivationData;
    Burst GemTokenData;
    /// The curtain in front of a screen that takes the main mechanic's place, and the wins of that screen's machine.
    Record<ScreenCoverViewData> CoverData;
    // Three separate bursts rather than one with a size, so each win has its own record and its
    // own child view.
    Burst WinData;
    Burst BigWinData;
    Burst JackpotData;
    Burst TeamTokenData;
};

class AllScreenAnimationsWindow : public WiredWindow<class AllScreenAnimationsController, AllScreenAnimationsViewData> {
    void SetState(const ViewData& state) override;

    Child<SpinCoinsAnimationView> _spinCoins{"SpinCoins"};
    Child<GenericSpinAnimationView> _spinEnergy{"SpinEnergy"};
    Child<GenericSpinAnimationView> _spinTokens{"SpinTokens"};
    Child<GenericSpinAnimationView> _spinShield{"SpinShield"};
    Child<SpinAttackAnimationView> _spinAttack{"SpinAttack"};
    Child<GenericSpinAnimationView> _spinRaid{"SpinRaid"};
    Child<SpinAttackAnimationView> _spinDoubleAttack{"SpinDoubleAttack"};
    Child<GenericSpinAnimationView> _puzzleAnimation{"PuzzleBurst"};
    Child<GenericSpinAnimationView> _rubyAnimation{"RubyBurst"};
    Child<GenericSpinAnimationView> _wantedTokenAnimation{"WantedTokenBurst"};
    Child<MrMaxActivationView> _maxActivationView{"MaxActivation"};
    Child<SwipeAnimationView> _swipeAnimation{"SwipeHint"};
    Child<GenericSpinAnimationView> _gemAnimation{"GemBurst"};
    Child<ScreenCoverView> _cover{"ScreenCover"};
    Child<GenericSpinAnimationView> _win{"WinBurst"};
    Child<GenericSpinAnimationView> _bigWin{"BigWinBurst"};
    Child<GenericSpinAnimationView> _jackpot{"JackpotBurst"};
    Child<GenericSpinAnimationView> _teamTokenAnimation{"TeamTokenBurst"};
    Child<EnemyLoadingView> _enemyLoading{"EnemyLoading"};
};
