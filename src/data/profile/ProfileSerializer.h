#pragma once

#include "data/repositories/Repository.h"
#include "engine/base/TypeId.h"

#include <memory>
#include <optional>

class Json;
struct ProfileData;
struct ProfilePart;

/// The saved form of the profile: the text of the save files, and of the copy on the server.
namespace ProfileSerializer {

Json Serialize(const ProfileData& profile);
/// Migrates older formats first. Throws when `json` is no object or a migration cannot walk it.
std::shared_ptr<ProfileData> Deserialize(Json json);

/// The registered key that the `Library` serves that type from, or null. Asked only once the keys are registered.
const ProfilePart* FindPart(TypeId type);

} // namespace ProfileSerializer
