#pragma once

class Json;

/// Brings the JSON of a profile that an older version of the game saved up to the current format.
namespace ProfileDataMigrator {

/// Every request also tells the server this number.
inline constexpr int CurrentVersion = 14;
inline constexpr const char* KeyVersion = "Version";

/// Leaves a current or newer profile alone. Throws when a step meets a value that it cannot walk.
void Migrate(Json& profile);

} // namespace ProfileDataMigrator
