#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace server {

struct Backend;

/// Changes to a player's wallet and village, which the game applies at its next full sync.
///
/// The game applies the edits that are not older than its last such sync, then notes the time in the profile. So an
/// edit is handed out again and again, and is forgotten only when an upload shows that it has been applied.
namespace DataEdits {

/// A new edit is handed out after this long.
constexpr int DelaySeconds = 2;

/// `type` is the currency's number on the wire. The game divides coins by "CoinReducerAmount".
void AddCurrency(Backend& backend, const std::string& userId, int type, int64_t amount);
/// The same for a reward that the game pays in a popup.
void AddReturningReward(Backend& backend, const std::string& userId, int type, int64_t amount);

/// The unit at that place of the player's village was damaged, and must be repaired before it is built further:
/// "DamagedUnits" [{"Index", "Time"}].
void DamageUnit(Backend& backend, const std::string& userId, int unit);
/// Coins, as the game counts them, that the unit at that place has gathered for the player. The unit holds them until
/// it is built or repaired, up to what its step can hold: "UnitIncome" [{"Index", "Time", "Amount"}].
void AddUnitIncome(Backend& backend, const std::string& userId, int unit, int64_t coins);

/// What the edits that the game has not applied yet do to one unit.
struct PendingUnit {
    bool Damaged = false;
    int64_t Income = 0;
};
/// For the units at places 0 to `units` - 1.
std::vector<PendingUnit> PendingUnits(Backend& backend, const std::string& userId, int units);

} // namespace DataEdits
} // namespace server
