/*
 * Gives the hub its figures in two ways: straight from the wallet record in the profile, or as the
 * currency service counts them.
 */
#include "economy/HubWallet.h"

#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/currency/Currencies.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/di/Service.h"

REGISTER_SERVICE(HubWallet, IHubWallet);

HubWalletFigures HubWallet::Saved() const {
    const auto profile = _data->Get<ProfileData>();
    const auto wallet = profile ? profile->Currencies : nullptr;
    // A missing profile and a profile without a wallet end alike, in default figures.
    if (!wallet)
        return {};
    return {.Tickets = wallet->Tickets, .Experience = wallet->Experience, .PlayerExperience = wallet->PlayerExperience};
}

HubWalletFigures HubWallet::Counted() const {
    return {.Tickets = _currencies->GetCount(CurrencyType::Tickets),
            .Experience = _currencies->GetCount(CurrencyType::VipExperience),
            .PlayerExperience = _currencies->GetCount(CurrencyType::PlayerExperience)};
}
