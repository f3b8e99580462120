/*
 * Keeps the currency numbers on screen in step with the wallet, counting up or down to a new
 * balance. Each currency has one display value, created on first use, with its own tween and two
 * brakes: frozen and held. A wallet signal starts a tween at once, and Tick catches up any value
 * that still differs once its brakes are off. Stopping a running tween writes the wallet's count,
 * so the screen settles on the real balance.
 */
#include "economy/CurrencyTweens.h"

#include "core/Saturating.h"
#include "core/time/ServerTime.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/di/SignalBus.h"

// The declaration is enough because the handler takes no argument and never looks inside the
// signal.
struct LoadCompletedSignal;

REGISTER_SERVICE(CurrencyTweens);

namespace {

bool FollowsTheWallet(CurrencyType type) {
    return type == CurrencyType::Coins || type == CurrencyType::ShieldMinutes || type == CurrencyType::HardCurrency;
}

} // namespace

void CurrencyTweens::Initialize() {
    _signal->Subscribe<CurrencyChanged>(this, &CurrencyTweens::OnCurrencyChanged);
    _signal->Subscribe<LoadCompletedSignal>(this, &CurrencyTweens::OnLoadCompleted);
}

void CurrencyTweens::Tick() {
    // A value that is made meanwhile is counted in this tick too.
    for (size_t i = 0; i < _tweenEntities.size(); ++i) {
        // The reference is to the object behind the pointer, so it stays valid if the vector grows
        // during the loop.
        CurrencyDisplayValue& display = *_tweenEntities[i];
        if (display.Held)
            continue;
        // A frozen value ends a running tween at the wallet's count, then stays put.
        if (display.DisplayFrozen) {
            StopTween(display);
        } else if (!display.AnimatedNow) {
            if (const int64_t owned = _currency->GetCount(display.CurrencyType); owned != display.Value)
                StartTween(display, owned);
        }
    }
}

CurrencyDisplayValue& CurrencyTweens::GetOrCreateDisplayValue(CurrencyType type) {
    for (const auto& known : _tweenEntities)
        if (known->CurrencyType == type)
            return *known;
    CurrencyDisplayValue& display = *_tweenEntities.emplace_back(std::make_unique<CurrencyDisplayValue>(type));
    // Types outside FollowsTheWallet start frozen, so Tick does not start tweens for them until
    // they are unfrozen.
    display.DisplayFrozen.Set(!FollowsTheWallet(type));
    return display;
}

void CurrencyTweens::FreezeDisplayValue(CurrencyType type, bool state) {
    GetOrCreateDisplayValue(type).DisplayFrozen.Set(state);
    // Freezing coins also holds energy, and unfreezing them releases it.
    if (type == CurrencyType::Coins)
        HoldDisplayValue(CurrencyType::Energy, state);
}

void CurrencyTweens::HoldDisplayValue(CurrencyType type, bool held) {
    CurrencyDisplayValue& display = GetOrCreateDisplayValue(type);
    // Repeating the same state must not restart the hold or overwrite HeldAt.
    if (display.Held == held)
        return;
    display.Held = held;
    if (held) {
        display.HeldAt = ServerTime::Now();
        StopTween(display);
        // Needed as well as StopTween, which leaves the value alone when no tween is running.
        ResetValues(type);
    } else if (const int64_t owned = _currency->GetCount(type); owned != display.Value) {
        AnimateDisplayValue(type, owned);
    }
}

void CurrencyTweens::AnimateDisplayValue(CurrencyType type, int64_t valueTo) {
    CurrencyDisplayValue& display = GetOrCreateDisplayValue(type);
    // Stopping a running tween moves the value to the wallet's count, so the new tween starts
    // there, not from the half-way number.
    StopTween(display);
    StartTween(display, valueTo);
}

void CurrencyTweens::ResetValues(CurrencyType type) {
    GetOrCreateDisplayValue(type).Value.Set(_currency->GetCount(type));
}

void CurrencyTweens::OnCurrencyChanged(const CurrencyChanged& change) {
    const CurrencyType type = change.Operation.Currency.Type;
    const CurrencyDisplayValue& display = GetOrCreateDisplayValue(type);
    // Being frozen blocks only the types that follow the wallet. Others, such as energy, still
    // start a tween here, and if they are frozen the next Tick ends it at the wallet's count.
    const bool heldBack = display.Held || (display.DisplayFrozen && FollowsTheWallet(type));
    if (!heldBack && type != CurrencyType::VipExperience)
        AnimateDisplayValue(type, _currency->GetCount(type));
}

void CurrencyTweens::OnLoadCompleted() {
    using enum CurrencyType;
    // A profile that has just been loaded is shown as it is, frozen or not: a freeze holds the header against the
    // wallet's changes, not against a new profile.
    for (const CurrencyType type :
         {Coins, PlayerExperience, VipExperience, Tickets, HardCurrency, ShieldMinutes, Energy, BuildToken})
        ResetValues(type);
}

void CurrencyTweens::StartTween(CurrencyDisplayValue& display, int64_t valueTo) {
    const CurrencyType type = display.CurrencyType;
    const bool isExperience = type == CurrencyType::VipExperience || type == CurrencyType::PlayerExperience;
    // Shield time changes without a count. Experience waits 0.4 seconds and runs for 1.4; the rest
    // take 2 with no wait.
    const float seconds = type == CurrencyType::ShieldMinutes ? 0 : isExperience ? 1.4f : 2;
    const auto show = [&display](float amount) { display.Value.Set(Saturating::Truncate(amount)); };

    // While this is set, Tick leaves the value alone and does not start a second tween.
    display.AnimatedNow.Set(true);
    // The tween counts in float, which cannot hold every large integer: 16,777,217 becomes
    // 16,777,216. StopTween on completion replaces the last frame with the exact count.
    display.Animation = Tween(this)
                            .AppendInterval(isExperience ? 0.4f : 0)
                            .Append(Motion::Value(static_cast<float>(display.Value.Value()),
                                                  static_cast<float>(valueTo), seconds, show))
                            .OnComplete([this, &display] { StopTween(display); });
}

void CurrencyTweens::StopTween(CurrencyDisplayValue& display) {
    if (!display.AnimatedNow)
        return;
    // The tween is killed before the value is reset, so that no later frame overwrites the
    // wallet's count.
    display.Animation.Kill();
    display.AnimatedNow.Set(false);
    ResetValues(display.CurrencyType);
}
