#pragma once

#include "core/math/Hashing.h"
#include "ui/views/UIView.h"

class Label;

/// The cover of the board game's badge while the board game is locked: how many spins it still needs. The side panel
/// hides it once the board game is open.
struct LockedPanelViewData {
    bool Disabled = true;
    int SpinsRequiredAmount = 0;

    /// The count alone does not make the panel show anew.
    bool operator==(const LockedPanelViewData& other) const { return Disabled == other.Disabled; }
    int GetHashCode() const { return Hashing::MultiplyXor(Disabled ? 1 : 0, 397, 0); }
};

class LockedPanelView final : public UIView<LockedPanelViewData> {
private:
    void Render() override;

    Child<Label> _toUnlockText{"ToUnlockText"};
};
