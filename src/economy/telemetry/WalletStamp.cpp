// Every telemetry event carries the wallet as it stands when the event happens.

#include "core/time/ServerTime.h"
#include "data/ProfileData.h"
#include "data/currency/Currencies.h"
#include "engine/base/TypeId.h"
#include "net/telemetry/TelemetryGameEvent.h"

namespace {

void StampWallet(const ProfileData& profile, TelemetryGameEvent& event) {
    // The reference requires a profile whose Currencies pointer is set.
    const Currencies& wallet = *profile.Currencies;
    event.Coins = wallet.Coins;
    event.Energy = wallet.Energy;
    event.Rolls = wallet.Rolls;
    event.Tickets = wallet.Tickets;
    event.Gems = wallet.HardCurrency;
    event.TeamTokens = wallet.TeamTokens;
    // Turns the stored end into time left: an end at 1000, read at 940, gives 60.
    event.Shields = wallet.UnlimitedLivesExpire - ServerTime::Now();
    event.Xp = wallet.Experience;
    event.PlayerXp = wallet.PlayerExperience;
    event.Fame = wallet.Fame;
}

} // namespace

// Hands over a function pointer at startup, so the telemetry event need not know the wallet's
// types.
RUN_AT_STARTUP(TelemetryGameEvent::InstallWalletStamp(&StampWallet));
