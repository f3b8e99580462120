/*
 * Imitates an ads mediation with timers and one card. Each kind of ad has a slot that goes from
 * empty to loading to ready, and is empty again once shown; both kinds share the card on screen.
 * The work runs in coroutines that report after a wait, so they check `_listener` just before they
 * use it. `Play` counts the card down, and `CloseCard` removes it and lets `Hide` report.
 */
#include "platform/ads/DesktopAdsMediation.h"

#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/host/Lifecycle.h"

REGISTER_SERVICE(DesktopAdsMediation, IAdsMediation);

namespace {

constexpr const char* RewardLabel = "reward";

int ConsentStateNumber(ConsentDialogState state) {
    return state == ConsentDialogState::Applies ? 1 : state == ConsentDialogState::DoesNotApply ? 2 : 0;
}

} // namespace

void DesktopAdsMediation::Initialize() {
    if (!_initialized)
        Start();
}

Async<> DesktopAdsMediation::Start() {
    co_await NextFrame();
    _initialized = true;
    if (_listener)
        _listener->OnInitialized({ConsentStateNumber(_consent->DialogState())});
}

std::optional<DesktopAdOutcome> DesktopAdsMediation::TakeNext(DesktopAdOutcome first, DesktopAdOutcome second) {
    // Any other outcome stays in place for the step it suits: `DisplayFailure` outlasts a load and
    // is taken by a later show. A taken outcome gives way to `Watched`, so it works once. Callers
    // that look for a single outcome pass it twice.
    if (_next != first && _next != second)
        return std::nullopt;
    return std::exchange(_next, DesktopAdOutcome::Watched);
}

void DesktopAdsMediation::LoadAd(AdKind kind, const std::string& adUnitId) {
    Slot& slot = SlotOf(kind);
    // Such a request is dropped without any report to the listener.
    if (!_initialized || slot.Loading || slot.Ready)
        return;
    slot.Loading = true;
    Load(kind, adUnitId);
}

// The id is taken by value because a reference could dangle while the coroutine waits.
Async<> DesktopAdsMediation::Load(AdKind kind, std::string adUnitId) {
    co_await Delay(LoadSeconds);
    Slot& slot = SlotOf(kind);
    // Cleared before the outcome is known, so that a failed load can be asked for again.
    slot.Loading = false;
    if (const auto failure = TakeNext(DesktopAdOutcome::NoFill, DesktopAdOutcome::LoadError)) {
        if (_listener)
            _listener->OnAdLoadFailed(kind, adUnitId,
                                      *failure == DesktopAdOutcome::NoFill ? IAdsMediation::ErrorCodeNoFill
                                                                           : ErrorCodeNetwork);
        co_return;
    }
    slot.Ready = true;
    if (_listener)
        _listener->OnAdLoaded(kind, adUnitId);
}

void DesktopAdsMediation::ShowMediationDebugger() {
    const auto describe = [](const Slot& slot) { return slot.Ready ? "ready" : slot.Loading ? "loading" : "empty"; };
    Log::Info("Mediation: rewarded {}, interstitial {}, card {}", describe(_rewarded), describe(_interstitial),
              _card ? "shown" : "none");
}

// One slot serves all the unit ids of a kind, so the id plays no part.
bool DesktopAdsMediation::IsAdReady(AdKind kind, const std::string&) const {
    return SlotOf(kind).Ready;
}

void DesktopAdsMediation::ShowAd(AdKind kind, const std::string& adUnitId) {
    Slot& slot = SlotOf(kind);
    // `TakeNext` stands last so that a planned `DisplayFailure` is used up only by a show that had
    // a ready ad and a free screen.
    if (!slot.Ready || _card || TakeNext(DesktopAdOutcome::DisplayFailure, DesktopAdOutcome::DisplayFailure)) {
        slot.Ready = false;
        FailDisplay(kind, adUnitId);
        return;
    }
    slot.Ready = false;
    // An interstitial uses up this outcome too, though `Hide` pays only for a rewarded card.
    const bool rewardAfterHidden =
        TakeNext(DesktopAdOutcome::RewardAfterHidden, DesktopAdOutcome::RewardAfterHidden).has_value();
    Play(kind, adUnitId, rewardAfterHidden);
}

Async<> DesktopAdsMediation::FailDisplay(AdKind kind, std::string adUnitId) {
    co_await NextFrame();
    if (_listener)
        _listener->OnAdDisplayFailed(kind, adUnitId, ErrorCodeDisplay);
}

Async<> DesktopAdsMediation::Play(AdKind kind, std::string adUnitId, bool rewardAfterHidden) {
    _card = Card{kind, adUnitId, kind == AdKind::Rewarded ? RewardedSeconds : InterstitialSeconds};
    _rewardAfterHidden = rewardAfterHidden;
    // The card covers the game as another app's screen would.
    _lifecycle->FocusChanged.Invoke(false);
    CardChanged.Invoke();
    co_await NextFrame();
    if (_listener)
        _listener->OnAdDisplayed(kind, adUnitId);
    // A rewarded card starts at 5 and changes five times. The change to 0 matters most, since
    // `CanClose` turns true there; the usual reward follows without waiting for the card to be
    // closed.
    while (_card && _card->SecondsLeft > 0) {
        co_await Delay(1);
        if (!_card)
            co_return;
        --_card->SecondsLeft;
        CardChanged.Invoke();
    }
    if (_card && kind == AdKind::Rewarded && !_rewardAfterHidden && _listener)
        _listener->OnRewardReceived(adUnitId, RewardLabel, 1);
}

void DesktopAdsMediation::CloseCard() {
    if (!CanClose())
        return;
    // The card is gone before the events go out, so their listeners find none and a second click
    // does nothing. The copy keeps the kind and id that `Hide` reports.
    const Card card = *std::exchange(_card, std::nullopt);
    _lifecycle->FocusChanged.Invoke(true);
    CardChanged.Invoke();
    Hide(card, _rewardAfterHidden);
}

Async<> DesktopAdsMediation::Hide(Card card, bool rewardAfterHidden) {
    co_await NextFrame();
    if (!_listener)
        co_return;
    _listener->OnAdHidden(card.Kind, card.AdUnitId);
    if (!rewardAfterHidden || card.Kind != AdKind::Rewarded)
        co_return;
    co_await NextFrame();
    if (_listener)
        _listener->OnRewardReceived(card.AdUnitId, RewardLabel, 1);
}
