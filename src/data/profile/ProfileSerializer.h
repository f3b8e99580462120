#pragma once

#include "data/repositories/Repository.h"
#include "engine/base/TypeId.h"

#include <memory>
#include <optional>

class Json;
struct ProfileData;

/// The saved form of the profile: the text of the save files, and of the copy on the server.
namespace ProfileSerializer {

Json Serialize(const ProfileData& profile);
/// Migrates older formats first. Throws when `json` is no object or a migration cannot walk it.
std::shared_ptr<ProfileData> Deserialize(Json json);

/// The profile's record of that type, which may be null. Nothing when the `Library` serves no such record.
std::optional<AnyRecord> GetProfileDataField(const ProfileData& profile, TypeId type);

} // namespace ProfileSerializer
