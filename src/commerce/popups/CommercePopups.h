#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"

class ConfigManifestService;
class PiggyBankService;
class PopupChain;
class SignalBus;
class SpecialOfferService;

/// The shop's popups at the pauses of play: a special or tiered offer, unless the player bought just now, and the
/// piggy bank's news.
class CommercePopups final : public Owner, public IInitializable {
public:
    void Initialize() override;

private:
    bool TryOffers();

    Inject<PopupChain> _chain;
    Inject<SignalBus> _signal;
    Inject<ConfigManifestService> _configManifestService;
    Inject<SpecialOfferService> _offers;
    Inject<PiggyBankService> _piggyBank;

    /// The special offer is offered once after each full sync.
    bool _specialOffersChecked = false;
};
