#pragma once

#include <cstdint>
#include <string>

namespace server {

struct Backend;

/// Changes to a player's wallet, which the game applies at its next full sync.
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

} // namespace DataEdits
} // namespace server
