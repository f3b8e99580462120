#pragma once

#include "core/threading/ReactiveValue.h"
#include "data/currency/CurrencyType.h"
#include "engine/animation/Tween.h"
#include "engine/di/Service.h"
#include "engine/system/DateTime.h"

#include <memory>
#include <vector>

class PlayerCurrencyService;
class SignalBus;
struct CurrencyChanged;

/// The amount of one currency that the player sees. What each frame reads of it lies at its start, in one line of the
/// cache.
struct alignas(64) CurrencyDisplayValue {
    ::CurrencyType CurrencyType;
    /// While this is set, the value shows what it showed when the hold began, whatever the wallet does.
    bool Held = false;
    /// When the hold began, by the game clock: a held count of time runs down from there.
    DateTime HeldAt;
    ReactiveValue<int64_t> Value;
    /// While this is set, the value does not follow the wallet.
    ReactiveValue<bool> DisplayFrozen;
    ReactiveValue<bool> AnimatedNow;
    Tween Animation;
};

/// Counts the shown amounts up and down after the wallet. A reward freezes one, deposits, and lets it go when its
/// coins have landed. Only coins, gems and unlimited lives are ever free; the others jump at the next tick.
class CurrencyTweens : public Owner, public IInitializable, public ITickable {
public:
    void Initialize() override;
    void Tick() override;

    /// It stays where it is for as long as the game runs.
    CurrencyDisplayValue& GetOrCreateDisplayValue(CurrencyType type);
    int64_t GetCount(CurrencyType type) { return GetOrCreateDisplayValue(type).Value; }
    bool IsTweenActive(CurrencyType type) { return GetOrCreateDisplayValue(type).AnimatedNow; }
    /// A freeze of the coins holds the lives back too, so that a reward window shows both where they were until the
    /// player takes them.
    void FreezeDisplayValue(CurrencyType type, bool state);
    void FreezeCoins(bool freeze) { FreezeDisplayValue(CurrencyType::Coins, freeze); }
    /// Keeps the shown amount of a kind that jumps after the wallet, until it is let go; then it jumps to the wallet.
    /// A completed load still shows the loaded amount.
    void HoldDisplayValue(CurrencyType type, bool held);
    void AnimateDisplayValue(CurrencyType type, int64_t valueTo);
    /// Shows the wallet's amount; a running count goes on.
    void ResetValues(CurrencyType type);

private:
    void OnCurrencyChanged(const CurrencyChanged& change);
    void OnLoadCompleted();
    void StartTween(CurrencyDisplayValue& display, int64_t valueTo);
    void StopTween(CurrencyDisplayValue& display);

    Inject<PlayerCurrencyService> _currency;
    Inject<SignalBus> _signal;
    /// Each in a place of its own, which the list's growth leaves where it is; read every frame.
    std::vector<std::unique_ptr<CurrencyDisplayValue>> _tweenEntities;
};
