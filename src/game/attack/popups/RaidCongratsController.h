#pragma once

#include "game/attack/popups/CongratsPopup.h"

class RaidService;
class RaidCongratsController;

class RaidCongratsWindow final : public CongratsWindow<RaidCongratsController, RaidCongratsView> {};

/// The raid's victory: the coins taken and from whom. Its claim finishes the raid.
class RaidCongratsController final : public CongratsControllerBase {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::RaidCongrats; }
    void OpenWithCallback(std::string attackInfo, int64_t attackAmount, std::function<void()> onClaim);

private:
    bool IsRaid() const override { return true; }

    Inject<RaidService> _raids;
};
