#pragma once

#include "game/attack/popups/CongratsPopup.h"

class AttackCongratsController;

class AttackCongratsWindow final : public CongratsWindow<AttackCongratsController, AttackCongratsView> {};

/// The attack's result: what it won or that a shield stopped it. Its claim hands back to the attack screen.
class AttackCongratsController final : public CongratsControllerBase {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::AttackCongrats; }
    void OpenWithCallback(bool shielded, std::string attackInfo, int64_t attackAmount, std::function<void()> onClaim);

private:
    bool IsRaid() const override { return false; }
};
