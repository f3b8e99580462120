#pragma once

#include "data/kinds/TlEventType.h"

#include <optional>
#include <string>
#include <string_view>

namespace TlEventTypeExtensions {

constexpr bool IsTravelEvent(TlEventType type) {
    using enum TlEventType;
    return type == TravelMaster || type == FunTraveler || type == TravelTime || type == SuperTraveler ||
           (type >= TravelAlt1 && type <= TravelAlt4);
}

constexpr bool IsTieredTravelEvent(TlEventType type) {
    return type >= TlEventType::TieredTravel1 && type <= TlEventType::TieredTravel4;
}

constexpr bool IsFestivalEvent(TlEventType type) {
    using enum TlEventType;
    return (type >= SunnyDays && type <= MotorEvent) || type == Halloween || type == NewYears || type == Christmas ||
           type == NewbieFestival || (type >= AttackMania && type <= TripShot) ||
           (type >= WalkOfFame && type <= PaparazziFinds);
}

/// Travel and tiered travel events take their goals from their own rows, not from the stage table.
constexpr bool HasTravelGoals(TlEventType type) {
    return IsTravelEvent(type) || IsTieredTravelEvent(type);
}

/// The member's name, such as "SunnyDays"; a number for a value that names none.
inline std::string AsString(TlEventType type) {
    return ToString(type);
}

/// The member that the name spells exactly.
inline std::optional<TlEventType> AsTlEvent(std::string_view name) {
    return ParseEnum<TlEventType>(name);
}

} // namespace TlEventTypeExtensions
