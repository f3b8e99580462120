#pragma once

#include "game/match/records/LevelTables.h"

class Json;

/// A layout's flat form, in which items, specials and sizes may be left out. The shipped table does not use it.
namespace PairtileLayoutSerializer {

Json Serialize(const PairtileLayoutData& layout);
PairtileLayoutData Deserialize(const Json& json);

} // namespace PairtileLayoutSerializer
