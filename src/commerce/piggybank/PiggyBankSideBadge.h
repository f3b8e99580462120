/*
 * Declares the service behind the side badge: it registers the badge at startup and refills it
 * when the bank changes.
 */
#pragma once

#include "commerce/piggybank/PiggyBankBadgeView.h"
#include "engine/di/Roles.h"
#include "shell/sidepanel/SideBadges.h"

class MainMechanicService;
class PiggyBankService;
class SignalBus;
class UiOrchestrator;

/// The piggy bank's badge beside the main screen, while the bank is open.
class PiggyBankSideBadge final : public Owner, public IInitializable {
public:
    void Initialize() override;
    void Update();
    bool GetPiggyBankEventHeader(PiggyBankBadgeViewData& data);

private:
    void OnPressed();

    Inject<SideBadges> _badges;
    Inject<SignalBus> _signal;
    Inject<UiOrchestrator> _orchestrator;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<class ConfigManifestService> _configManifestService;
    Inject<PiggyBankService> _piggyBank;

    // Update fills it and the column lambda set up in Initialize hands it to the side column, so
    // both work on the same slot.
    BadgeSlot<PiggyBankBadgeViewData> _slot;
};
