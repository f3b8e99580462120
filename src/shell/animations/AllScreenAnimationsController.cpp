/*
 * Starts the full-screen animations, keeps track of those that others must wait for, and announces
 * their ends. A start writes clip and text into data shared with a view through `_state` and marks
 * it dirty; the view plays it and sends an event back. Spin results arrive by signal and pass
 * through `SetAnimation`, while reward bursts are asked for directly and pass through `PlayBurst`.
 * Both end in `OnAnimationDone`, which clears the progress flags, resets the views and fires the
 * closing signal. The curtain runs apart from these: `Cover`, then the callback once it is closed,
 * then `Uncover`.
 */
#include "shell/animations/AllScreenAnimationsController.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/threading/AsyncProcessor.h"
#include "economy/CurrenciesEvents.h"
#include "engine/base/Format.h"
#include "net/telemetry/EventQueue.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/mechanic/SpinQueries.h"
#include "shell/sections/SwipeService.h"
#include "ui/audio/AudioController.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/UiBlueprintType.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(AllScreenAnimationsController);
REGISTER_WINDOW_KIND(AllScreenAnimations, {.ScreenPiece = true});

namespace {

// These reach the animator as its "AnimationIndex", so they must agree with its transitions.
// Counting on from 2, the shield is 3, the attack 4, the raid 5 and the double attack 6; 7 is left
// out.
enum SpinClip { AmountClip = 2, ShieldClip, AttackClip, RaidClip, DoubleAttackClip, WantedClip = 8 };

} // namespace

void AllScreenAnimationsController::OnWindowBound() {
    // None is never entered in `_customAnimationTypes`, so this always takes the spin's branch of
    // `OnAnimationDone`. The coins' data has no type to ask, and the attack's stays at its
    // default, Puzzle.
    const auto endSpin = [this](const auto&) { OnAnimationDone(CustomAnimationType::None); };
    On<std::shared_ptr<GenericSpinAnimationViewData>>(
        EventAnimationDone, [this](const auto& burst) { OnAnimationDone(burst->AnimationType); });
    On<std::shared_ptr<SpinCoinsAnimationViewData>>(EventAnimationDone, endSpin);
    On<std::shared_ptr<SpinAttackAnimationViewData>>(EventAnimationDone, endSpin);
    On(EventAnimationAttackSplashDone, [this] { _signal->Fire<SpinAnimationAttackSplashDone>(); });
    // The callback is taken out before it is called, so it runs once for each cover, and a close
    // event that comes after `Uncover` finds the status Open and does nothing.
    On(EventTransition, [this] {
        if (_state.CoverData->Status == TransitionStatus::Close)
            if (auto covered = std::exchange(_covered, nullptr))
                covered();
    });
    _signal->Subscribe<LastSpinResultTypeSignal>(
        this, [this] { SetAnimation(_currenciesEvents->LastSpinResultType(), true); });
    _signal->Subscribe<ScreenChangedSignal>(this, [this] { HideAttackUnderItsTarget(); });
    SetState(_state);
}

// Each bind subscribes anew, so the signals are dropped here with the window.
void AllScreenAnimationsController::UnbindWindow() {
    WiredController::UnbindWindow();
    _signal->Unsubscribe<LastSpinResultTypeSignal>(this);
    _signal->Unsubscribe<ScreenChangedSignal>(this);
}

// Shields, coins, machine wins and bursts played without `addToCustom` do not count, so nobody who
// asks here waits for them.
bool AllScreenAnimationsController::IsAnimationInProgress() const {
    return _raidAnimationInProgress || _attackAnimationInProgress || _covering || !_customAnimationTypes.empty();
}

// The curtain

void AllScreenAnimationsController::Cover(const ObjectStorageAddress& art, std::function<void()> covered) {
    // A second call before the curtain is free again is dropped whole, and its callback is not
    // run.
    if (_covering)
        return;
    _covering = true;
    // Stored before the data is marked dirty, so that it is in place when the curtain reports that
    // it has closed.
    _covered = std::move(covered);
    _state.CoverData->Art = art;
    _state.CoverData->Status = TransitionStatus::Close;
    _state.CoverData->Dirtied.Invoke();
}

void AllScreenAnimationsController::Uncover() {
    _state.CoverData->Status = TransitionStatus::Open;
    _state.CoverData->Dirtied.Invoke();
    // Counts as covering until the next frame, not until the opening clip ends; `Cover` is ignored
    // for that long.
    _async->DelayToNextFrame(this, [this] { _covering = false; });
}

void AllScreenAnimationsController::PlayMachineWin(CustomAnimationType type, int clip,
                                                   std::vector<SpinResultType> reels, std::string amount) {
    // Any type but the two named ones plays on `WinData`.
    GenericSpinAnimationViewData& burst = type == CustomAnimationType::PyramidJackpot  ? *_state.JackpotData
                                          : type == CustomAnimationType::PyramidBigWin ? *_state.BigWinData
                                                                                       : *_state.WinData;
    burst.AnimationType = type;
    burst.AnimationIndex = clip;
    burst.Amount = std::move(amount);
    burst.CurrentSpinData = std::move(reels);
    burst.Show(AnimatorState::Play);
    // The type is not entered among the custom ones, so the end is handled as a spin's, and its
    // `SpinAnimationSignal{false}` answers this one.
    _signal->Fire(SpinAnimationSignal{true});
}

void AllScreenAnimationsController::ResetMachineWins() {
    for (GenericSpinAnimationViewData* burst :
         {_state.WinData.get(), _state.BigWinData.get(), _state.JackpotData.get()})
        burst->Show(AnimatorState::None);
}

// Reward bursts

void AllScreenAnimationsController::PlayPuzzleAnimation(int amount, bool addToCustom) {
    PlayBurst(*_state.PuzzleData, CustomAnimationType::Puzzle, amount, addToCustom, "PuzzleAmount");
}

void AllScreenAnimationsController::PlayRubyAnimation(int64_t amount, bool addToCustom) {
    PlayBurst(*_state.RubyData, CustomAnimationType::Ruby, amount, addToCustom, "RubyClaim");
}

void AllScreenAnimationsController::PlayGemAnimation(int64_t amount, bool addToCustom) {
    PlayBurst(*_state.GemTokenData, CustomAnimationType::Gem, amount, addToCustom, "RubyClaim");
}

void AllScreenAnimationsController::PlayEnergyAnimation(int64_t amount, bool addToCustom) {
    if (amount == 0)
        return;
    // Clip and mechanic are set first, because `PlayBurst` brings the data to the view before it
    // returns.
    _state.SpinEnergyData->AnimationIndex = AmountClip;
    _state.SpinEnergyData->MechanicType = EnergyMechanicType();
    PlayBurst(*_state.SpinEnergyData, CustomAnimationType::AddEnergy, amount, addToCustom, "SpinCapsule");
}

void AllScreenAnimationsController::PlayTeamTokenAnimation(int64_t amount, bool addToCustom) {
    if (amount != 0)
        PlayBurst(*_state.TeamTokenData, CustomAnimationType::TeamToken, amount, addToCustom, "RubyClaim");
}

void AllScreenAnimationsController::PlayBurst(GenericSpinAnimationViewData& burst, CustomAnimationType type,
                                              int64_t amount, bool addToCustom, std::string_view sound) {
    // Decides how the end is announced: an entered type ends in `CustomAnimationDoneSignal`, any
    // other in `SpinAnimationSignal{false}`. A type is entered once even if it is played again, so
    // a single end clears it.
    if (addToCustom && std::ranges::count(_customAnimationTypes, type) == 0)
        _customAnimationTypes.push_back(type);
    burst.AnimationType = type;
    burst.Amount = Format("+{}", amount);
    burst.Show(AnimatorState::Play);
    // At once: another burst that ends in this frame would cancel this one unseen, and leave it in progress for ever.
    Window->UpdateElements();
    _audioController->PlaySound(sound);
}

int AllScreenAnimationsController::EnergyMechanicType() const {
    const MechanicType mechanic = _mainMechanicService->GetMechanic();
    // The board game borrows the spinner's number; every other mechanic gives its own.
    return static_cast<int>(mechanic == MechanicType::BoardGame ? MechanicType::Spinner : mechanic);
}

// Spin results

void AllScreenAnimationsController::ShowAssetLoading(bool shown) {
    _assetLoading = shown;
    ShowLoadingCover();
}

void AllScreenAnimationsController::SetRaidLoading(bool shown) {
    _raidLoading = shown;
    ShowLoadingCover();
}

void AllScreenAnimationsController::ShowLoadingCover() {
    *_state.LoadingData = {.Disabled = !IsAssetLoading(), .Raid = _raidLoading};
    // The loading data has no `Dirtied` event, so the whole state is set again to bring the change
    // to its view.
    SetState(_state);
}

void AllScreenAnimationsController::SetAnimation(SpinResultType type, bool state) {
    // A repeated signal for the same result is ignored. The end of an animation sets None in
    // between, so two attacks in a row both play.
    if (type == _lastType && state == _lastState)
        return;
    _lastType = type;
    _lastState = state;
    if (type == SpinResultType::None) {
        ResetSpinViews();
    } else {
        ShowSpinResult(type, state);
        if (state)
            _signal->Fire(SpinAnimationSignal{true});
    }
    // Cleared a frame later, so that type and amount can still be read for the rest of this one.
    _async->DelayToNextFrame(this, [this] { _currenciesEvents->ClearLastSpinResults(); });
}

void AllScreenAnimationsController::ShowSpinResult(SpinResultType type, bool state) {
    const AnimatorState shown = state ? AnimatorState::Play : AnimatorState::None;
    const int64_t amount = _currenciesEvents->LastSpinResultAmount;
    const auto show = [&](GenericSpinAnimationViewData& burst, SpinClip clip, std::string text,
                          std::string_view sound) {
        // Its end is the spin's. Left at the first kind, a puzzle's, the end of a raid's animation was taken for that
        // of a puzzle burst that played meanwhile, and the raid never started.
        burst.AnimationType = CustomAnimationType::None;
        burst.AnimationIndex = clip;
        burst.Amount = std::move(text);
        burst.Show(shown);
        if (!sound.empty())
            _audioController->PlaySound(sound);
    };

    using enum SpinResultType;
    switch (type) {
    case SmallCoins:
    case LargeCoins: return ShowCoinShower(type, shown);
    case Attack:
    case DoubleAttack: return ShowAttack(type, state);
    case Raid:
    case DoubleRaid:
        show(*_state.SpinRaidData, RaidClip, "", "SpinRaid");
        // A false `state` does not clear the flag; only `OnAnimationDone` does, and it logs the
        // matching end.
        _raidAnimationInProgress |= state;
        if (state)
            _events->Enqueue("raid_animation_start", "raid x3");
        return;
    case Shields:
        // The amount of a shield is in minutes and is shown as a time: 90 is an hour and a half.
        return show(*_state.SpinShieldData, ShieldClip,
                    DateTimeExtensions::ToShortTimeString(TimeSpan::FromMinutes(static_cast<double>(amount))),
                    "SpinShield");
    case Energy:
        // Set before `show`, which marks the data dirty.
        _state.SpinEnergyData->MechanicType = EnergyMechanicType();
        return show(*_state.SpinEnergyData, AmountClip, Format("+{}", amount), "SpinCapsule");
    case Tokens: return show(*_state.SpinTokenData, AmountClip, Format("+{}", amount), "");
    case WantedTokens: return show(*_state.WantedTokenData, WantedClip, Format("+{}", amount), "WantedTokenAnimation");
    default: return;
    }
}

void AllScreenAnimationsController::ShowCoinShower(SpinResultType type, AnimatorState state) {
    // By how many reels show the coin: up to one, two, or three.
    constexpr int SmallShower[] = {100, 150, 250};
    constexpr int LargeShower[] = {150, 250, 500};
    const int shown = _dealer->CoinReels(type);
    // Keeps the index within the tables, as no reels would give -1 and four would run past the
    // end. Large coins on two reels give `LargeShower[1]`, 250 coins a second, and on none the 150
    // of one reel.
    const int symbols = std::clamp(shown, 1, 3);
    _state.SpinCoinData->Emission = (type == SpinResultType::SmallCoins ? SmallShower : LargeShower)[symbols - 1];
    _state.SpinCoinData->State = state;
    _state.SpinCoinData->Dirtied.Invoke();
}

void AllScreenAnimationsController::ShowAttack(SpinResultType type, bool state) {
    const bool isDouble = type == SpinResultType::DoubleAttack;
    SpinAttackAnimationViewData& attack = isDouble ? *_state.SpinDoubleAttackData : *_state.SpinAttackData;
    attack.AnimationIndex = isDouble ? DoubleAttackClip : AttackClip;
    // An attack needs End, since its view ignores None and the hammer would swing on. End sets the
    // trigger "Ending", and the clip's last event then reports the splash as done.
    attack.Show(state ? AnimatorState::Play : AnimatorState::End);
    _audioController->PlaySound("SpinAttack");
    _attackAnimationInProgress |= state;
    if (state)
        _events->Enqueue("attack_animation_start", isDouble ? "double attack" : "normal attack");
}

/// The hammer swings on while the player chooses whom to attack, and would cover the choice: it goes unseen while the
/// target window is open, and the attack that the window starts ends it as ever.
void AllScreenAnimationsController::HideAttackUnderItsTarget() {
    const bool hidden = _orchestrator->IsControllerOpen(UiBlueprintType::AttackTarget);
    // Both attacks get the flag, whichever of them is playing, and only a real change marks one
    // dirty.
    for (SpinAttackAnimationViewData* attack : {_state.SpinAttackData.get(), _state.SpinDoubleAttackData.get()})
        if (attack && attack->Hidden != hidden) {
            attack->Hidden = hidden;
            attack->Dirtied.Invoke();
        }
}

void AllScreenAnimationsController::ResetSpinViews() {
    _state.SpinCoinData->State = AnimatorState::None;
    _state.SpinCoinData->Dirtied.Invoke();
    // The puzzle, ruby, gem and team token bursts are not among these, so the end of a spin leaves
    // them at Play for `StopBursts` to find.
    for (AllScreenAnimationViewData* view : std::initializer_list<AllScreenAnimationViewData*>{
             _state.SpinAttackData.get(), _state.SpinEnergyData.get(), _state.SpinShieldData.get(),
             _state.SpinRaidData.get(), _state.SpinDoubleAttackData.get(), _state.SpinTokenData.get(),
             _state.MaxActivationData.get(), _state.WinData.get(), _state.BigWinData.get(), _state.JackpotData.get()})
        view->Show(AnimatorState::None);
}

// Endings

void AllScreenAnimationsController::OnAnimationDone(CustomAnimationType type) {
    // Whichever animation ended, the flag is read and cleared in one step. The end is thus logged
    // once, and listeners to the signals below no longer find the attack in progress.
    if (std::exchange(_attackAnimationInProgress, false))
        _events->Enqueue("attack_animation_end");
    if (std::exchange(_raidAnimationInProgress, false))
        _events->Enqueue("raid_animation_end");

    // Finding the type means that a burst asked for with `addToCustom` has ended; otherwise it is
    // a spin, a machine win or an untracked burst.
    if (std::erase(_customAnimationTypes, type) > 0) {
        // Has to come before `SetAnimation`, which can set the energy and activation data to None,
        // and `StopBursts` passes over those. If a ruby burst ends while an energy burst plays,
        // the signal names Ruby and AddEnergy.
        const CustomAnimationDoneSignal done{StopBursts()};
        SetAnimation(SpinResultType::None, true);
        // Fired last, so that an animation started by a listener is not reset by the lines above.
        _signal->Fire(done);
    } else {
        _swipeService->SwipeAnimationInProgress = false;
        SetAnimation(SpinResultType::None, true);
        _signal->Fire(SpinAnimationSignal{false});
    }
}

std::vector<CustomAnimationType> AllScreenAnimationsController::StopBursts() {
    using enum CustomAnimationType;
    // The types are given here and not read from the data, because a spin result shown on the same
    // data leaves its `AnimationType` at None.
    const std::pair<AllScreenAnimationViewData*, CustomAnimationType> bursts[] = {
        {_state.PuzzleData.get(), Puzzle},       {_state.RubyData.get(), Ruby},
        {_state.GemTokenData.get(), Gem},        {_state.TeamTokenData.get(), TeamToken},
        {_state.WantedTokenData.get(), Wanted},  {_state.MaxActivationData.get(), MaxActivation},
        {_state.SpinEnergyData.get(), AddEnergy}};
    std::vector<CustomAnimationType> stopped;
    for (const auto& [burst, type] : bursts) {
        // What is not playing is neither marked dirty nor named in the signal.
        if (burst->AnimationState == AnimatorState::None)
            continue;
        burst->Show(AnimatorState::None);
        stopped.push_back(type);
    }
    return stopped;
}
