#pragma once

class Json;

/// The add-ons that an injected timed event carries, for the types that need one to run: the sunny days' rows, the
/// building event's set-up, the tiered travels' tiers, the board game's gifts and chests and the festival's extras.
namespace DebugEventAddOnData {

/// False, and `json` untouched, for a type without a template.
bool GetAddOnJson(int type, Json& json);

} // namespace DebugEventAddOnData
