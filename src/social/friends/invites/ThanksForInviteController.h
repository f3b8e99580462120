/*
 * A popup without view data: the controller dismisses it on the window's "CLOSE" event, and the
 * window adds nothing to its base.
 */
#pragma once

#include "ui/windows/WiredController.h"

/// Thanks the player for an invitation.
class ThanksForInviteController final : public WiredController<> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::ThanksForInvite; }

private:
    void OnWindowBound() override { On("CLOSE", &ThanksForInviteController::Dismiss); }
};

class ThanksForInviteWindow final : public WiredWindow<ThanksForInviteController> {};
