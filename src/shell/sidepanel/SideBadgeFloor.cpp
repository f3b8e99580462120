/*
 * Keeps its object among the registry's floors from enabling until disabling.
 */
#include "shell/sidepanel/SideBadgeFloor.h"

#include "shell/sidepanel/SideBadges.h"

REGISTER_COMPONENT(SideBadgeFloor);

void SideBadgeFloor::OnEnable() {
    _badges->AddFloor(Object());
}

void SideBadgeFloor::OnDisable() {
    _badges->RemoveFloor(Object());
}
