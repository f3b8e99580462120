#pragma once

#include "shell/mechanic/IMainMechanic.h"

#include <string>

/// The slot machine as the windows around it reach it: the out-of-spins flow that their closing drives, its automatic
/// spinning, its after-spin checks and its pointer. The slot machine's controller answers it
/// (`REGISTER_SERVICE(Foo, ISlotMachine)`), and those windows hold it themselves (`InjectOptional<ISlotMachine>`), so
/// they reach it whatever the main mechanic is, even when its own screen never opened. What goes through
/// `MainMechanicService` reaches it only while it is the main mechanic.
class ISlotMachine {
public:
    virtual ~ISlotMachine() = default;

    /// With `startFlow` the flow starts; otherwise it goes on with its next window, or ends and the checks run.
    virtual void TryShowOutOfSpinsFlow(bool startFlow) = 0;
    virtual void ResetOutOfSpinFlow(bool resetAutoSpin) = 0;
    virtual void SetAutoSpinState(bool state) = 0;
    /// The checks after a spin; `lockName` names the interaction lock to keep when the answer is `MutexLocked`.
    virtual AutospinCondition CheckPopupsAndTryAutoSpin(std::string& lockName, bool ignoreSections) = 0;
    virtual void SetFreezeSpinState(bool state) = 0;
    /// The spin button's pointer would not show now.
    virtual bool IsPointerDisabled() const = 0;
    /// The reels are at rest.
    virtual bool IsScreenValid() const = 0;
};
