#pragma once

#include "economy/kinds/SpinResultType.h"
#include "engine/base/Enum.h"

#include <any>

class UIViewBase;
enum class UiBlueprintType;

/// What the middle section of the main screen can show.
NAMED_ENUM(MechanicType, PlayScreen = 0, Spinner, Cards, BoardGame);
/// What a mechanic's checks after an action have found.
NAMED_ENUM(AutospinCondition, Spin = 1, MutexLocked, NormalState, ContinueChecking);
NAMED_ENUM(BadgeOpenType, None = 0, Autospin, Locked);

/// The controller of a main mechanic, as `MainMechanicService` knows it: `REGISTER_SERVICE(Foo, IMainMechanic)`.
/// What it does not override is answered as for the play screen, which never spins.
class IMainMechanic {
public:
    virtual ~IMainMechanic() = default;

    virtual MechanicType Mechanic() const { return MechanicType::PlayScreen; }
    virtual AutospinCondition CheckPopupsAndTryAutoSpin(std::string& additionalData) {
        return AutospinCondition::NormalState;
    }
    virtual bool AutoSpin() const { return false; }
    virtual void SetAutoSpinState(bool state) {}
    virtual bool IsIdleState() const { return true; }
    virtual bool IsSpinning() const { return false; }
    virtual void SetFreezeSpinState(bool state) {}
    virtual bool EventAnimationInProgress() const { return false; }
    virtual bool IsAddOnInfoOn() const { return false; }
    virtual void ClearBadgePopup() {}
    virtual BadgeOpenType TryAddPopupFromBadge(UiBlueprintType type, const std::any& parameters) {
        return BadgeOpenType::None;
    }
    virtual void LastEventRewardCollected() {}
    virtual void PrimaryEventRewardCollected() {}
    virtual SpinResultType LastTripleResult() const { return SpinResultType::None; }
    /// The button of the mechanic's screen that offers a rewarded video, while the screen shows one.
    virtual UIViewBase* GetAdView() const { return nullptr; }
};
