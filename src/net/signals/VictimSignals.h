#pragma once

#include <memory>

class Victim;

/// After every sync: whom the next attack hits.
struct AttackVictimChangedSignal {
    std::shared_ptr<::Victim> Victim;
};

/// After every sync: whom the next raid hits.
struct RaidVictimChangedSignal {
    std::shared_ptr<::Victim> Victim;
};
