/*
 * Sorts event types into families by comparing enum values. The ranges include both ends and rely
 * on the order of the enumerators: a value placed between TravelAlt1 and TravelAlt4 counts as a
 * travel event at once.
 */
#pragma once

#include "events/core/TlEventType.h"

namespace TlEventTypeExtensions {

constexpr bool IsTravelEvent(TlEventType type) {
    using enum TlEventType;
    return type == TravelMaster || type == FunTraveler || type == TravelTime || type == SuperTraveler ||
           (type >= TravelAlt1 && type <= TravelAlt4);
}

constexpr bool IsTieredTravelEvent(TlEventType type) {
    return type >= TlEventType::TieredTravel1 && type <= TlEventType::TieredTravel4;
}

// Three ranges and four single types; a festival outside the ranges must be named here.
constexpr bool IsFestivalEvent(TlEventType type) {
    using enum TlEventType;
    return (type >= SunnyDays && type <= MotorEvent) || type == Halloween || type == NewYears || type == Christmas ||
           type == NewbieFestival || (type >= AttackMania && type <= TripShot) ||
           (type >= WalkOfFame && type <= PaparazziFinds);
}

} // namespace TlEventTypeExtensions
