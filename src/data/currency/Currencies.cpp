/*
 * Runs the wallet's timed parts and its saving. Lives and rolls refill by one shared routine, each
 * with its own clock, which works out what elapsed time has earned and moves that clock on. The
 * balance itself is not touched, so a caller that drops the returned amount loses it for good.
 * Unlimited lives are an expiry date kept in two forms that must be written together.
 */
#include "data/currency/Currencies.h"

#include "core/time/ServerTime.h"
#include "data/profile/ProfileParts.h"
#include "engine/di/Service.h"
#include "engine/json/JsonMapper.h"

#include <algorithm>

REGISTER_SERVICE(CurrenciesSettings);

namespace {

// With 3 of 5 lives, an interval of 20 minutes, an amount of 1 and 65 minutes gone, 3 intervals
// have passed; the clock moves on 60 minutes, keeping the 5 left over, and the result is 2, the
// room that remains.
std::optional<PlayerCurrency> TakeRefill(PlayerCurrency balance, DateTime& clock, int max, int intervalMinutes,
                                         int amount) {
    if (clock == DateTime::MinValue())
        return std::nullopt;
    const DateTime now = ServerTime::Now();
    // While the balance is full the clock follows the present, so time spent full earns nothing
    // and the wait for the next refill starts from the last call that found it full.
    if (balance.Count >= max) {
        clock = now;
        return std::nullopt;
    }
    // Also guards the two divisions below against zero.
    if (intervalMinutes <= 0 || amount <= 0)
        return std::nullopt;

    const int64_t intervals = (now - clock).Ticks() / TimeSpan::TicksPerMinute / intervalMinutes;
    // Keeps `steps * amount` within `max` however long the player was away.
    const int64_t steps = std::min<int64_t>(intervals, max / amount);
    // Less than one interval has passed, or the clock is ahead of the present. The clock stays
    // put, so partial time keeps adding up over calls.
    if (steps <= 0)
        return std::nullopt;
    // Moves by all the whole intervals, not just the paid steps, so time beyond a full balance
    // cannot be claimed later.
    clock = clock.AddMinutes(static_cast<double>(intervals * intervalMinutes));
    return PlayerCurrency(balance.Type, std::min(steps * amount, max - balance.Count));
}

DateTime TimeOfNextRefill(DateTime clock, int intervalMinutes) {
    return clock == DateTime::MinValue() ? clock : clock.AddMinutes(intervalMinutes);
}

} // namespace

void Currencies::AddShieldMinutes(int minutes) {
    // Time still left is extended, and an expiry in the past counts from now: with 10 minutes
    // left, adding 30 gives 40.
    UnlimitedLivesExpire = std::max(UnlimitedLivesExpire, ServerTime::Now()).AddMinutes(minutes);
    SuperShieldExpire = UnlimitedLivesExpire.ToUnixTimestamp();
}

bool Currencies::UnlimitedLivesActive() const {
    return UnlimitedLivesExpire > ServerTime::Now();
}

std::optional<PlayerCurrency> Currencies::GetEnergyToUpdate(int maxEnergy, int intervalMinutes, int amount) {
    return TakeRefill(PlayerCurrency::Energy(Energy), LastUpdate, maxEnergy, intervalMinutes, amount);
}

std::optional<PlayerCurrency> Currencies::GetRollsToUpdate(int maxRolls, int intervalMinutes, int amount) {
    return TakeRefill(PlayerCurrency::Rolls(Rolls), RollsLastUpdate, maxRolls, intervalMinutes, amount);
}

DateTime Currencies::TimeOfNextEnergy(int intervalMinutes) const {
    return TimeOfNextRefill(LastUpdate, intervalMinutes);
}

DateTime Currencies::TimeOfNextRolls(int intervalMinutes) const {
    return TimeOfNextRefill(RollsLastUpdate, intervalMinutes);
}

TimeSpan Currencies::TimeTillNextEnergy(int intervalMinutes) const {
    return LastUpdate.AddMinutes(intervalMinutes) - ServerTime::Now();
}

TimeSpan Currencies::TimeTillNextRolls(int intervalMinutes) const {
    return RollsLastUpdate.AddMinutes(intervalMinutes) - ServerTime::Now();
}

void Currencies::Map(JsonMapper& m) {
    // Clears the default of 6 first, so a save that gives no rolls is not read as holding six.
    if (m.IsReading())
        Rolls = 0;
    m("Coins", Coins);
    m("Tickets", Tickets);
    m("Experience", Experience);
    m("Fame", Fame);
    m("PlayerExperience", PlayerExperience);
    m("Energy", Energy);
    // Some saved names differ from the members, as here and for `SpinBet` and `SpinTokens`;
    // changing one would cut off the value in existing saves.
    m("ShieldsExpire", UnlimitedLivesExpire);
    m("SpinBet", SpinBetIndex);
    m("LastUpdate", LastUpdate);
    m("ShieldTokens", ShieldTokens);
    m("GoldenPieces", GoldenPieces);
    m("SuperShieldExpire", SuperShieldExpire);
    m("HardCurrency", HardCurrency);
    m("TeamTokens", TeamTokens);
    m("Bucks", Bucks);
    m("BucksUnlocked", BucksUnlocked);
    m("SpinTokens", SpinToken);
    m("Rolls", Rolls);
    m("RollsLastUpdate", RollsLastUpdate);
    m("BuildTokens", BuildTokens);
    m("SuperUndo", SuperUndo);
    m("Undo", Undo);
    m("Magnifier", Magnifier);
    m("WildCard", WildCard);
}

REGISTER_PROFILE_PART(50, ProfileParts::Optional("Currencies", &ProfileData::Currencies));
