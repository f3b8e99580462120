#pragma once

#include "assets/holders/IVictimTargets.h"
#include "assets/records/VictimTargets.h"
#include "engine/di/Service.h"

class ChapterService;
class Random;
class UniversalRefHolder;

/// Makes up how the attacked or raided player has decorated the locations that the attack and the raid show.
class VictimService : public IVictimTargets {
public:
    LocationDecorState GenerateAttackTarget(int chapter) override;
    std::vector<LocationDecorState> GenerateRaidTargets() override;

    /// Every cleaning task is done; of the building tasks, the first ones up to a drawn count of at least eight are
    /// built, each with a chosen option, and up to three of them are damaged.
    LocationDecorState GenerateRandomLocationDecorState(LocationAddress address);

private:
    Inject<ChapterService> _chapters;
    Inject<UniversalRefHolder> _references;
    Inject<Random> _random;
};
