#pragma once

#include <vector>

struct LocationDecorState;

/// Makes up the locations that an attack or a raid shows, as the victim would have them decorated. The attack's
/// victim service answers.
class IVictimTargets {
public:
    virtual ~IVictimTargets() = default;

    /// The room of the chapter.
    virtual LocationDecorState GenerateAttackTarget(int chapter) = 0;
    /// One character for each of the raid's three cases.
    virtual std::vector<LocationDecorState> GenerateRaidTargets() = 0;
};
